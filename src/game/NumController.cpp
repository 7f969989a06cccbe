/*
 * Answers which numbers exist, what each goal level asks for, which tiles may be drawn and what a
 * player level costs. The constructor starts from built-in rows; initData, directly or through
 * init, swaps in parsed rows table by table and then rebuilds the name keys and numeric values
 * that mirror the number list. Level rows refer to numbers by name, so goal and birth lookups go
 * from level row to name to position in that list.
 */
#include "game/NumController.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

#include "platform/core/Log.h"

namespace game {
namespace {

// The tables are stored with their line breaks and spaces removed before parsing.
std::string Strip(std::string_view text) {
  // Only a carriage return followed by a line feed is dropped, as a pair; either one alone stays.
  // Spaces go everywhere, even inside quoted values.
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      ++i;
      continue;
    }
    if (text[i] == ' ') continue;
    out.push_back(text[i]);
  }
  return out;
}

// Reads one table document; an unreadable text or one without rows keeps the built-in rows.
template <class Doc, class Row>
bool ParseTable(std::string_view asset, std::string_view text, std::vector<Row> Doc::*list,
                std::vector<Row>& out) {
  // Parsing fills a local document, so a failure leaves the rows already in out untouched.
  Doc doc;
  engine::JsonResult result = engine::FromJsonText(Strip(text), doc);
  if (result.ok() && !(doc.*list).empty()) {
    out = std::move(doc.*list);
    return true;
  }
  engine::Debug::LogError("table \"" + std::string(asset) + "\" unreadable (" +
                          (result.ok() ? std::string("no rows") : result.error) + "); using the built-in table");
  return false;
}

// ok is lowered on failure but not raised on success, so one flag can collect the outcome of
// several reads.
std::string ReadFile(const std::string& path, bool& ok) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    ok = false;
    engine::Debug::LogError("table file missing: " + path);
    return {};
  }
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace

NumController::NumController()
    : levels_(DefaultLevels()), nums_(DefaultNums()), exps_(DefaultExps()) {
  rebuildKeys();
}

std::vector<NumData> NumController::DefaultNums() {
  std::vector<NumData> rows;
  for (int i = 0; i < 36; ++i) rows.push_back({i, std::to_string(i + 1)});
  return rows;
}

std::vector<LevelData> NumController::DefaultLevels() {
  // Goal k is the number 6 + k; new tiles come from the five numbers starting six below it.
  std::vector<LevelData> rows;
  // Row k = 0 gets goal "6" and min "1", the lower bound holding the start at the first number; k
  // = 29 gets "35" and "29". A draw adds at most 4 to the start, so it stays below the goal.
  for (int k = 0; k < 30; ++k) {
    int goal = 5 + k;
    int min = std::max(0, goal - 6);
    rows.push_back({k + 1, std::to_string(goal + 1), std::to_string(min + 1), std::to_string(goal + 1)});
  }
  return rows;
}

std::vector<ExpData> NumController::DefaultExps() {
  std::vector<ExpData> rows;
  // The division is on integers: k = 8 gives 10 + 32 + 8 = 50, and k = 59 gives 10 + 236 + 435 =
  // 681.
  for (int k = 0; k < 60; ++k) rows.push_back({k + 1, 10 + 4 * k + k * k / 8});
  return rows;
}

bool NumController::initData(std::string_view levelText, std::string_view numText,
                             std::string_view expText) {
  levels_ = DefaultLevels();
  nums_ = DefaultNums();
  exps_ = DefaultExps();
  bool ok = ParseTable("level", levelText, &Levels::Datas, levels_);
  // Unlike &&, this evaluates its right side after an earlier failure, so each table is parsed or
  // falls back on its own.
  ok &= ParseTable("num", numText, &Numbers::Nums, nums_);
  ok &= ParseTable("exp", expText, &Experiences::Exps, exps_);
  rebuildKeys();
  for (const LevelData& l : levels_) {
    bool goalFound = false, minFound = false;
    for (const NumData& n : nums_) {
      goalFound |= n.name == l.goal;
      minFound |= n.name == l.min;
    }
    if (!goalFound || !minFound)
      engine::Debug::LogWarning("table \"level\": level " + std::to_string(l.level) +
                                " names a number missing from \"num\"");
  }
  for (const ExpData& e : exps_)
    if (e.exp <= 0)
      engine::Debug::LogWarning("table \"exp\": level " + std::to_string(e.level) +
                                " needs no experience; read as 1");
  return ok;
}

bool NumController::init(const std::string& dataDir) {
  bool ok = true;
  std::string level = ReadFile(dataDir + "/level.json", ok);
  std::string num = ReadFile(dataDir + "/num.json", ok);
  std::string exp = ReadFile(dataDir + "/exp.json", ok);
  // initData comes before && ok so that it still runs when a file was missing.
  return initData(level, num, exp) && ok;
}

void NumController::rebuildKeys() {
  nameKeys_.assign(nums_.size(), 0);
  values_.assign(nums_.size(), 0);
  for (size_t i = 0; i < nums_.size(); ++i) {
    size_t first = i;
    // The key is the first position holding the same name: names 7, 8, 7 get keys 0, 1, 0.
    for (size_t j = 0; j < i; ++j)
      if (nums_[j].name == nums_[i].name) {
        first = j;
        break;
      }
    nameKeys_[i] = int(first);
    const std::string& s = nums_[i].name;
    long long v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole name must be consumed, so "12a" counts as 0, as does a number too large for long
    // long.
    if (ec != std::errc() || p != s.data() + s.size()) {
      engine::Debug::LogWarning("table \"num\": name \"" + s + "\" is not a decimal integer");
      v = 0;
    }
    values_[i] = v;
  }
}

int NumController::clampNum(int index) const {
  // The upper bound cannot fall below 0, because ParseTable accepts no empty list.
  return std::clamp(index, 0, int(nums_.size()) - 1);
}

const std::string& NumController::getNameByNumIndex(int index) const {
  return nums_[clampNum(index)].name;
}

const LevelData& NumController::getLevelDataByLevel(int level) const {
  // level is a zero-based row position, not the level field stored in the row.
  return levels_[std::clamp(level, 0, int(levels_.size()) - 1)];
}

int NumController::getIndexFromNumListByName(std::string_view name) const {
  for (size_t i = 0; i < nums_.size(); ++i)
    if (nums_[i].name == name) return int(i);
  return 0;
}

int NumController::getGoalIndexByLevel(int level) const {
  return getIndexFromNumListByName(getGoalNameByLevel(level));
}

// Unlike getGoalIndexByLevel, which yields 0 for an unknown name, this yields the last position.
// The result is a list position, not the row's ID field.
int NumController::getGoalIDByLevel(int level) const {
  const std::string& goal = getGoalNameByLevel(level);
  for (size_t i = 0; i < nums_.size(); ++i)
    if (nums_[i].name == goal) return int(i);
  return int(nums_.size()) - 1;
}

int NumController::getIndexFromProp(RandomSource& random) const {
  const int r = random.Range(0, 101);  // 0..100 inclusive
  int sum = 0;
  for (int k = 0; k < int(prob.size()); ++k) {
    // The running sums are 15, 35, 65, 85 and 100, so r = 40 passes the first two and returns 2.
    sum += prob[k];
    if (r < sum) return k;
  }
  return 0;  // r == 100 falls past every weight
}

int NumController::getBirthBallIndexByLevel(int level, RandomSource& random) {
  const LevelData& row = getLevelDataByLevel(level);
  if (min_ != row.min) min_ = row.min;
  return getIndexFromNumListByName(row.min) + getIndexFromProp(random);
}

int NumController::getCombineNumber(int index) {
  // The step grows by one after 7: index 7 gives 8, index 8 gives 10.
  if (index <= 0) return 0;
  if (index <= 7) return index + 1;
  return index + 2;
}

int NumController::getNeedExpByLevel(int playerLevel) const {
  // A need of at least 1 keeps a zero row from completing a level without any experience.
  return std::max(1, exps_[std::clamp(playerLevel, 0, int(exps_.size()) - 1)].exp);
}

}  // namespace game
