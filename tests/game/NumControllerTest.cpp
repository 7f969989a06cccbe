/*
 * Checks the number, level and experience tables and the lookups, draws and scores that go with
 * them. Tables come from the data directory or from JSON text written in the test, and a failed
 * load returns false but still leaves usable built-in tables. Tests of the weighted draw script
 * the random source, so one chosen integer leads to one known offset from the level's smallest
 * number.
 */
#include "game/NumController.h"

#include <gtest/gtest.h>

#include "ScriptedRandom.h"

namespace game {
namespace {

using testing::ScriptedRandom;

// Row i gets ID i and name i + 1, so index and name are one apart: NumTable(5) holds the names 1
// to 5, with "5" at index 4.
std::string NumTable(int rows) {
  std::string s = "{\r\n  \"Nums\": [";
  for (int i = 0; i < rows; ++i) s += (i ? "," : "") + std::string("{\"ID\": ") + std::to_string(i) + ", \"name\": \"" + std::to_string(i + 1) + "\"}";
  return s + "]\r\n}";
}

TEST(NumController, ShippedTablesLoadAndMakeSense) {
  NumController nc;
  ASSERT_TRUE(nc.init(TEST_DATA_DIR));
  ASSERT_GE(nc.NumDataList().size(), 23u);  // the three special numbers have rows
  for (size_t i = 1; i < nc.NumDataList().size(); ++i)
    EXPECT_LT(nc.numericValue(int(i) - 1), nc.numericValue(int(i)));
  for (int level = 0; level < int(nc.LevelDataList().size()); ++level) {
    const LevelData& row = nc.getLevelDataByLevel(level);
    int goal = nc.getGoalIDByLevel(level);
    // A draw adds an offset of 0 to 4 to this index, which is where the min + 4 below comes from.
    int min = nc.getIndexFromNumListByName(row.min);
    // An unknown goal falls back to the last index, so turning the index back into a name shows
    // that the goal really has a row.
    EXPECT_EQ(nc.getNameByNumIndex(goal), row.goal) << level;
    // The goal is never drawn directly: it must be built by merging.
    EXPECT_GT(goal, min + 4) << level;
    if (level > 0) EXPECT_GT(goal, nc.getGoalIDByLevel(level - 1));
  }
  for (int k = 1; k < int(nc.ExpDataList().size()); ++k)
    EXPECT_GT(nc.getNeedExpByLevel(k), nc.getNeedExpByLevel(k - 1));
}

TEST(NumController, LoaderStripsLineBreaksAndSpaces) {
  NumController nc;
  // "1 0" in the level table and " 1 0" in the number table both become "10", so the goal is found
  // at index 1. The unknown fields and the non-numeric max don't stop the load.
  ASSERT_TRUE(nc.initData("{\"Datas\":[{\"level\":1,\"goal\":\"1 0\",\"min\":\"1\",\"max\":\"x\",\"extra\":5}]}",
                          "{\"Nums\":[{\"ID\":0,\"name\":\"1\"},{\"ID\":1,\"name\":\" 1 0\"}], \"other\": true}",
                          "{\"Exps\":[{\"level\":1,\"exp\":12}]}"));
  EXPECT_EQ(nc.getNameByNumIndex(1), "10");
  EXPECT_EQ(nc.getGoalNameByLevel(0), "10");
  EXPECT_EQ(nc.getGoalIDByLevel(0), 1);
  EXPECT_EQ(nc.getNeedExpByLevel(0), 12);
}

// Empty, unreadable or wrongly typed tables fall back to the built-in ones; nothing
// reads out of range.
TEST(NumController, BadTablesFallBackToTheBuiltInOnes) {
  const std::string goodNum = NumTable(5);
  const std::string goodLevel = "{\"Datas\":[{\"level\":1,\"goal\":\"5\",\"min\":\"1\",\"max\":\"5\"}]}";
  const std::string goodExp = "{\"Exps\":[{\"level\":1,\"exp\":7}]}";
  struct Case {
    const char* name;
    std::string level, num, exp;
  } cases[] = {
      {"empty text", "", goodNum, goodExp},
      {"empty list", goodLevel, "{\"Nums\":[]}", goodExp},
      {"missing list", goodLevel, goodNum, "{}"},
      {"wrong type", goodLevel, goodNum, "{\"Exps\":[{\"level\":1,\"exp\":\"7\"}]}"},
      {"not json", goodLevel, "{\"Nums\":[", goodExp},
      {"row not object", "{\"Datas\":[3]}", goodNum, goodExp},
  };
  // Each case spoils one table and keeps the other two good, so a single bad table is enough for
  // initData to return false. The lookups at 1000 then run far past the end of whatever was
  // loaded.
  for (const Case& c : cases) {
    NumController nc;
    EXPECT_FALSE(nc.initData(c.level, c.num, c.exp)) << c.name;
    EXPECT_FALSE(nc.NumDataList().empty());
    EXPECT_FALSE(nc.LevelDataList().empty());
    EXPECT_FALSE(nc.ExpDataList().empty());
    EXPECT_GE(nc.getNeedExpByLevel(1000), 1);
    (void)nc.getNameByNumIndex(1000);
    (void)nc.getGoalIDByLevel(1000);
  }
  NumController nc;
  EXPECT_FALSE(nc.init("/nonexistent-dir"));
  EXPECT_EQ(nc.NumDataList().size(), NumController::DefaultNums().size());
}

TEST(NumController, LookupsPastTheEndReadTheLastRow) {
  NumController nc;
  std::string levels = "{\"Datas\":[";
  for (int k = 0; k < 30; ++k) levels += (k ? "," : "") + std::string("{\"level\":") + std::to_string(k) + ",\"goal\":\"" + std::to_string(k % 5 + 1) + "\",\"min\":\"1\"}";
  levels += "]}";
  ASSERT_TRUE(nc.initData(levels, NumTable(5), "{\"Exps\":[{\"exp\":3},{\"exp\":0}]}"));
  // Addresses are compared because goals repeat every five levels: rows 24 and 29 both have goal
  // "5", so equal contents would not prove that the last row was read.
  EXPECT_EQ(&nc.getLevelDataByLevel(30), &nc.getLevelDataByLevel(29));
  EXPECT_EQ(&nc.getLevelDataByLevel(31), &nc.getLevelDataByLevel(29));
  // Five rows end at index 4, so 5 and 99 both read the name "5", while -1 is held at row 0.
  EXPECT_EQ(nc.getNameByNumIndex(5), "5");
  EXPECT_EQ(nc.getNameByNumIndex(99), "5");
  EXPECT_EQ(nc.getNameByNumIndex(-1), "1");
  EXPECT_EQ(nc.getNeedExpByLevel(0), 3);
  EXPECT_EQ(nc.getNeedExpByLevel(1), 1);  // a zero need is read as 1, never a level-up per move
  EXPECT_EQ(nc.getNeedExpByLevel(50), 1);
  // An index past the end shows, and merges as, the last number.
  EXPECT_EQ(nc.nameKey(7), nc.nameKey(4));
}

TEST(NumController, GoalLookupsFallBackDifferently) {
  NumController nc;
  ASSERT_TRUE(nc.initData("{\"Datas\":[{\"goal\":\"99\",\"min\":\"77\"}]}", NumTable(6), "{\"Exps\":[{\"exp\":5}]}"));
  // Neither "99" nor "77" is among the names 1 to 6. The two goal lookups answer a miss
  // differently, so one can't stand in for the other.
  EXPECT_EQ(nc.getGoalIDByLevel(0), 5);     // last index
  EXPECT_EQ(nc.getGoalIndexByLevel(0), 0);  // index 0
  EXPECT_EQ(nc.getIndexFromNumListByName("77"), 0);
}

// The draw is one integer 0..100 inclusive walked against 15, 35, 65, 85, 100 with
// strict comparisons; 100 falls through to offset 0.
TEST(NumController, WeightedOffsetThresholdsAreStrict) {
  NumController nc;
  struct Case {
    int r, offset;
  } cases[] = {{0, 0}, {14, 0}, {15, 1}, {34, 1}, {35, 2}, {64, 2}, {65, 3}, {84, 3}, {85, 4}, {99, 4}, {100, 0}};
  for (const Case& c : cases) {
    ScriptedRandom r({c.r});
    EXPECT_EQ(nc.getIndexFromProp(r), c.offset) << c.r;
    // The bound is exclusive, so it must be 101 for a draw of 100 to be possible.
    EXPECT_EQ(r.lastMax, 101);  // 101 values
  }
  // Counts all 101 draws: offset 0 gets 0 to 14 plus 100, which is 16, and offset 4 gets 85 to 99,
  // which is 15. The five counts add up to 101.
  int counts[5] = {};
  for (int v = 0; v <= 100; ++v) {
    ScriptedRandom r({v});
    ++counts[nc.getIndexFromProp(r)];
  }
  EXPECT_EQ(counts[0], 16);
  EXPECT_EQ(counts[1], 20);
  EXPECT_EQ(counts[2], 30);
  EXPECT_EQ(counts[3], 20);
  EXPECT_EQ(counts[4], 15);
}

TEST(NumController, DrawStartsAtTheLevelsSmallestNumber) {
  NumController nc;
  // Eight rows have indices 0 to 7. Level 0 starts at "4", index 3, so its largest draw, 3 + 4 =
  // 7, is still in the table; level 1 starts at index 4 and can go one past it.
  ASSERT_TRUE(nc.initData("{\"Datas\":[{\"goal\":\"9\",\"min\":\"4\"},{\"goal\":\"9\",\"min\":\"5\"}]}", NumTable(8),
                          "{\"Exps\":[{\"exp\":5}]}"));
  for (int v = 0; v <= 100; ++v) {
    ScriptedRandom r({v});
    int idx = nc.getBirthBallIndexByLevel(0, r);
    EXPECT_TRUE(idx >= 3 && idx <= 7) << idx;
  }
  EXPECT_EQ(nc.min(), "4");
  // Past the end of "num" the drawn index is kept; its name is the last one.
  ScriptedRandom r({90});
  // 90 gives offset 4, and 4 + 4 = 8 is one past the last index, 7.
  int idx = nc.getBirthBallIndexByLevel(1, r);
  EXPECT_EQ(idx, 8);
  EXPECT_EQ(nc.getNameByNumIndex(idx), "8");
}

// Indices 1 and 7 score one more than the index, 8 and 10 score two more, and 0 and -1 score
// nothing.
TEST(NumController, MergeScore) {
  struct Case {
    int index, score;
  } cases[] = {{-1, 0}, {0, 0}, {1, 2}, {7, 8}, {8, 10}, {10, 12}};
  for (const Case& c : cases) EXPECT_EQ(NumController::getCombineNumber(c.index), c.score) << c.index;
}

}  // namespace
}  // namespace game
