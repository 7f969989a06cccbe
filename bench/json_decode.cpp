// Decoding a reply record of about 2 KB (target on this machine: under 20 us).
#include <benchmark/benchmark.h>

#include "platform/json/Json.h"

namespace {

// Times the JSON layer on one synthetic account record: text into a struct, the struct back into
// text, and text into a tree. The record text is built from fixed values before the timed loop
// starts, so repeated runs work on the same input. Setting the decode time against the parse-only
// time shows roughly what filling the struct costs.
struct Item {
  int id = 0;
  std::string name;
  double money = 0;
  bool claimed = false;
};
JSON_FIELDS(Item, void, id, name, money, claimed)

struct Account {
  int64_t userID = 0;
  std::string userType;
  int64_t time = 0;
  double money = 0;
  int64_t gold = 0;
  double totalMoney = 0;
  std::string token;
  std::string nickName;
  std::string headUrl;
  int level = 0;
  int signDays = 0;
  std::vector<Item> items;
  std::vector<std::string> notes;
};
JSON_FIELDS(Account, void, userID, userType, time, money, gold, totalMoney, token, nickName,
            headUrl, level, signDays, items, notes)

std::string MakeRecordText() {
  Account a;
  a.userID = 123456789;
  a.userType = "B";
  a.time = 1766745600000;
  a.money = 12.34;
  a.gold = 98765;
  a.totalMoney = 56.78;
  a.token = std::string(32, 't');
  a.nickName = "玩家一号";
  a.headUrl = "https://example.invalid/avatar/123456789.png";
  // Quarters are exact in a double: item 5 carries money 1.25 and claimed false, item 6 carries
  // 1.5 and true.
  for (int i = 0; i < 30; ++i)
    a.items.push_back({i, "任务 " + std::to_string(i), i * 0.25, i % 2 == 0});
  for (int i = 0; i < 10; ++i) a.notes.push_back("note number " + std::to_string(i));
  return engine::ToJsonText(a);
}

void BM_DecodeRecord2KB(benchmark::State& state) {
  const std::string text = MakeRecordText();
  for (auto _ : state) {
    // A fresh Account per pass keeps its strings and vectors from reusing the capacity of the last
    // one; building and destroying it counts in the time.
    Account a;
    auto result = engine::FromJsonText(text, a);
    benchmark::DoNotOptimize(result);
    benchmark::DoNotOptimize(a);
  }
  // The real text length, since the 2KB in the name is only approximate.
  state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_DecodeRecord2KB)->Unit(benchmark::kMicrosecond);

void BM_EncodeRecord2KB(benchmark::State& state) {
  Account a;
  engine::FromJsonText(MakeRecordText(), a);
  for (auto _ : state) benchmark::DoNotOptimize(engine::ToJsonText(a));
}
BENCHMARK(BM_EncodeRecord2KB)->Unit(benchmark::kMicrosecond);

// The text-to-tree step alone, for comparison.
void BM_ParseOnly(benchmark::State& state) {
  const std::string text = MakeRecordText();
  for (auto _ : state) benchmark::DoNotOptimize(engine::ParseJson(text));
}
BENCHMARK(BM_ParseOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
