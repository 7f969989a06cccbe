#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/RandomSource.h"
#include "platform/json/Json.h"

namespace game {

// One goal level: the goal number and the smallest number drawn, by name.
struct LevelData {
  int level = 0;
  std::string goal;
  std::string min;
  std::string max;
};

// One number: its display name, a decimal integer.
struct NumData {
  int ID = 0;
  std::string name;
};

// Experience needed to complete one player level.
struct ExpData {
  int level = 0;
  int exp = 0;
};

// The three table documents.
struct Levels {
  std::vector<LevelData> Datas;
};
struct Numbers {
  std::vector<NumData> Nums;
};
struct Experiences {
  std::vector<ExpData> Exps;
};

JSON_FIELDS(LevelData, void, level, goal, min, max)
JSON_FIELDS(NumData, void, ID, name)
JSON_FIELDS(ExpData, void, level, exp)
JSON_FIELDS(Levels, void, Datas)
JSON_FIELDS(Numbers, void, Nums)
JSON_FIELDS(Experiences, void, Exps)

// The number, goal-level and experience tables and every question about numbers.
// Every lookup is bounded: past the end reads the last row, and a table that is
// empty or unreadable is replaced by the built-in one with a log line.
class NumController {
 public:
  NumController();

  // Parses the three table texts ("level", "num", "exp"); returns false when any
  // of them fell back to its built-in table.
  bool initData(std::string_view levelText, std::string_view numText, std::string_view expText);
  // Reads the tables from `dataDir`/level.json, num.json and exp.json.
  bool init(const std::string& dataDir);

  const std::string& getNameByNumIndex(int index) const;
  const LevelData& getLevelDataByLevel(int level) const;
  const std::string& getGoalNameByLevel(int level) const { return getLevelDataByLevel(level).goal; }
  int getIndexFromNumListByName(std::string_view name) const;
  int getGoalIndexByLevel(int level) const;
  int getGoalIDByLevel(int level) const;
  int getBirthBallIndexByLevel(int level, RandomSource& random);
  int getIndexFromProp(RandomSource& random) const;
  static int getCombineNumber(int index);
  int getNeedExpByLevel(int playerLevel) const;

  // Equal names mean equal numbers: two indexes with the same key show the same name.
  int nameKey(int index) const { return nameKeys_[clampNum(index)]; }
  // The numeric value of a number's name, for ordering.
  long long numericValue(int index) const { return values_[clampNum(index)]; }

  const std::vector<LevelData>& LevelDataList() const { return levels_; }
  const std::vector<NumData>& NumDataList() const { return nums_; }
  const std::vector<ExpData>& ExpDataList() const { return exps_; }
  const std::string& min() const { return min_; }

  static constexpr std::array<int, 5> prob{15, 20, 30, 20, 15};

  // The built-in tables, also used as fallbacks.
  static std::vector<LevelData> DefaultLevels();
  static std::vector<NumData> DefaultNums();
  static std::vector<ExpData> DefaultExps();

 private:
  int clampNum(int index) const;
  void rebuildKeys();

  std::vector<LevelData> levels_;
  std::vector<NumData> nums_;
  std::vector<ExpData> exps_;
  std::vector<int> nameKeys_;
  std::vector<long long> values_;
  std::string min_;
};

}  // namespace game
