#include "game/StateDump.h"

#include <gtest/gtest.h>

#include "ScriptedRandom.h"

namespace game {
namespace {

TEST(GameLayout, FitsTheReferenceCanvasToTheWindow) {
  GameLayout tall(540, 960);  // 1.78: matches width
  EXPECT_FALSE(tall.matchesHeight());
  EXPECT_FLOAT_EQ(tall.scale(), 0.5f);
  EXPECT_EQ(tall.boardToWindow({0, 0}), (Vec2{270, 492.5f}));
  EXPECT_EQ(tall.windowToReference({270, 492.5f}), (Vec2{540, 985}));
  GameLayout square(1080, 1400);  // 1.30: matches height, centred across
  EXPECT_TRUE(square.matchesHeight());
  EXPECT_NEAR(square.referenceToWindow({540, 960}).x, 540, 1e-3);
}

// Whatever the window's shape and the band kept at the top, the content lies between
// that band and the banner strip, inside the window's width; with room to spare the
// screen-shape rule alone sets the scale.
TEST(GameLayout, KeepsTheContentBetweenTheTopBandAndTheBanner) {
  struct Case {
    int w, h;
    float top;
    float ruleScale;  // 0: shrunk to fit
  };
  for (const Case& c : {Case{540, 960, 0, 0.5f}, Case{1080, 2340, 0, 1.f}, Case{1080, 2340, 150, 1.f},
                        Case{1080, 1600, 0, 0}, Case{1080, 1400, 0, 0}, Case{540, 960, 150, 0},
                        Case{1920, 1080, 0, 0}, Case{270, 480, 150, 0}}) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " top " + std::to_string(c.top));
    GameLayout l(c.w, c.h, c.top);
    const float unit = c.w / GameLayout::referenceWidth;
    EXPECT_NEAR(l.bannerTop(), c.h - GameLayout::bannerBand * unit, 1e-3);
    const Vec2 topLeft = l.referenceToWindow({0, 0});
    const Vec2 bottomRight = l.referenceToWindow({GameLayout::referenceWidth, GameLayout::contentHeight});
    EXPECT_GE(topLeft.y, c.top * unit - 1e-3);
    EXPECT_LE(bottomRight.y, l.bannerTop() + 1e-3);
    EXPECT_GE(topLeft.x, -1e-3);
    EXPECT_LE(bottomRight.x, c.w + 1e-3);
    EXPECT_NEAR((topLeft.x + bottomRight.x) / 2, c.w / 2.f, 1e-3);
    if (c.ruleScale > 0) EXPECT_FLOAT_EQ(l.scale(), c.ruleScale);
    else EXPECT_LT(l.scale(), std::min(c.w / 1080.f, c.h / 1920.f) + 1e-6f);
  }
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
  EXPECT_EQ(j["cells"][18]["center"], engine::json::array({270, 493}));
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
