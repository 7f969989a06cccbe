#include "game/StateDump.h"

#include <gtest/gtest.h>

#include "ScriptedRandom.h"

namespace game {
namespace {

TEST(GameLayout, FitsTheReferenceCanvasToTheWindow) {
  GameLayout tall(540, 960);  // 1.78: matches width
  EXPECT_FALSE(tall.matchesHeight());
  EXPECT_FLOAT_EQ(tall.scale(), 0.5f);
  EXPECT_EQ(tall.boardToWindow({0, 0}), (Vec2{270, 505}));
  EXPECT_EQ(tall.windowToReference({270, 505}), (Vec2{540, 1010}));
  GameLayout square(1080, 1400);  // 1.30: matches height, centred across
  EXPECT_TRUE(square.matchesHeight());
  EXPECT_FLOAT_EQ(square.scale(), 1400.f / 1920.f);
  EXPECT_NEAR(square.referenceToWindow({540, 960}).x, 540, 1e-3);
  EXPECT_NEAR(square.referenceToWindow({540, 960}).y, 700, 1e-3);
}

TEST(StateDump, ListsCellsTilesGroupAndProgress) {
  NumController nums;
  testing::ScriptedRandom random;
  MemoryProgressStore store;
  RedPacketBridge red;
  PuzzleModel model(nums, random, store, red);
  model.placeTile(18, 4);
  model.offerGroup(1, 2, 1);
  GameLayout layout(540, 960);
  engine::json j = StateDump::ToJson(model, layout);
  ASSERT_EQ(j["cells"].size(), 37u);
  EXPECT_EQ(j["cells"][18]["center"], engine::json::array({270, 505}));
  EXPECT_EQ(j["cells"][18]["tile"]["number"], "5");
  EXPECT_TRUE(j["cells"][0]["tile"].is_null());
  ASSERT_EQ(j["tiles"].size(), 1u);
  EXPECT_EQ(j["tiles"][0]["x"], 0);
  EXPECT_EQ(j["offered"]["direction"], 1);
  ASSERT_EQ(j["offered"]["tiles"].size(), 2u);
  // Tile 0 of a pair pointing right sits 71 units left of home.
  Vec2 home = layout.boardToWindow(GameLayout::homeInBoard());
  EXPECT_EQ(j["offered"]["tiles"][0]["center"], engine::json::array({std::lround(home.x - 35.5f), std::lround(home.y)}));
  EXPECT_EQ(j["experience"]["max"], nums.getNeedExpByLevel(0));
  EXPECT_EQ(j["goalNumber"], nums.getNameByNumIndex(nums.getGoalIDByLevel(0)));
  EXPECT_FALSE(j["lost"].get<bool>());
}

}  // namespace
}  // namespace game
