// Encode of a request (JSON, signature, Base64, scramble) and decode of a
// 4 KB reply (unscramble, Base64, UTF-8 check, record fill). Targets on the
// reference machine: under 30 us each (reported, not asserted).
#include <benchmark/benchmark.h>

#include <string>

#include "platform/crypto/Md5.h"
#include "redpacket-server/ServerCodec.h"
#include "redpacket-server/ServerTables.h"
#include "redpacket/core/CGGamePass.h"
#include "redpacket/core/CGRegister.h"
#include "redpacket/core/GCNewLogin.h"
#include "redpacket/core/RedPacketEnvironment.h"
#include "redpacket/core/RedPacketNetworkManager.h"

namespace {

namespace rp = quvi::cashRedPacket;

const char* kKey = "2FEB59ED6D28A89D3E582A1191858023";

// A register reply of about 4 KB: the account text plus strategy-D tiers.
std::string ReplyJson() {
  rpserver::Json reply;
  reply["indulgeState"] = false;
  reply["userType"] = "D";
  reply["userEntity"] = rpserver::NewAccount(100001, rpserver::Md5Hex("t"), "D").dump();
  rpserver::Json page = rpserver::CashPage("D");
  for (int i = 0; i < 8; ++i) page.push_back(page[i % 4]);
  reply["cashPage"] = page;
  reply["sub_user_type"] = "D1";
  reply["failTips"] = "";
  reply["adTips"] = "适度游戏益脑，沉迷游戏伤身";
  return reply.dump();
}

void BM_EncodeRequest(benchmark::State& state) {
  rp::RedPacketNetworkManager::SetSecretKey(kKey);
  auto request = std::make_shared<rp::CGRegister>();
  request->userID = 100001;
  request->userType = "D";
  request->time = 1700000000123;
  for (auto _ : state) {
    std::string json = engine::JsonText(request->BodyJson());
    std::string sign = engine::Md5::Hex(std::to_string(request->userID) + json + request->timestamp() + kKey);
    std::string body = rp::RedPacketNetworkManager::MessageEncode(json, request->timestamp());
    benchmark::DoNotOptimize(sign);
    benchmark::DoNotOptimize(body);
  }
}
BENCHMARK(BM_EncodeRequest)->Unit(benchmark::kMicrosecond);

void BM_Decode4KBReply(benchmark::State& state) {
  rp::RedPacketNetworkManager::SetSecretKey(kKey);
  std::string json = ReplyJson();
  std::string wire = rpserver::EncodeBody(json, kKey, "1700000000999");
  state.counters["reply_bytes"] = double(json.size());
  for (auto _ : state) {
    std::optional<std::string> text = rp::RedPacketNetworkManager::MessageDecode(wire, "1700000000999");
    rp::GCRegister reply;
    engine::JsonResult result = engine::FromJsonText(*text, reply);
    benchmark::DoNotOptimize(result);
    benchmark::DoNotOptimize(reply);
  }
}
BENCHMARK(BM_Decode4KBReply)->Unit(benchmark::kMicrosecond);

// The unscramble and Base64 steps alone.
void BM_Unscramble4KBReply(benchmark::State& state) {
  rp::RedPacketNetworkManager::SetSecretKey(kKey);
  std::string wire = rpserver::EncodeBody(ReplyJson(), kKey, "1700000000999");
  for (auto _ : state) benchmark::DoNotOptimize(rp::RedPacketNetworkManager::MessageDecode(wire, "1700000000999"));
}
BENCHMARK(BM_Unscramble4KBReply)->Unit(benchmark::kMicrosecond);

// The account inside the register reply is parsed by the hub once per login.
void BM_ParseAccount(benchmark::State& state) {
  std::string text = rpserver::NewAccount(100001, rpserver::Md5Hex("t"), "D").dump();
  for (auto _ : state) benchmark::DoNotOptimize(rp::GCNewLogin::FromText(text));
}
BENCHMARK(BM_ParseAccount)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
