#include <gtest/gtest.h>

#include "app/ScriptedGame.h"
#include "game/StateDump.h"

namespace game::test {
namespace {

// Plays a seeded game in-process, writing every pointer event to an input script; the
// binary then replays that script headless and must dump the same state.
class GameEndToEndTest : public ScriptedGame {
 protected:
  GameEndToEndTest() : ScriptedGame("e2e-game") { StartGame(); }
};

TEST_F(GameEndToEndTest, ScriptedGameFromFirstGroupToFullBoardReplaysHeadless) {
  Comment("seeded game " + std::to_string(kSeed) + ", recorded in-process");
  // The replay's loading overlay goes 0.1 s after the built-in configuration is in.
  Frames(20);
  int moves = 0;
  while (!grid_->model().Endgame() && moves < 500) {
    const int cell = FittingCell();
    ASSERT_GE(cell, 0) << "no cell fits the offered group";
    ASSERT_NO_FATAL_FAILURE(Play(cell));
    ++moves;
  }
  ASSERT_TRUE(grid_->model().Endgame());
  Frames(30);
  const engine::json expected = StateDump::ToJson(*grid_);
  EXPECT_EQ(expected["tiles"].size(), 37u);
  EXPECT_TRUE(expected["lost"].get<bool>());
  EXPECT_GT(expected["score"].get<int>(), 0);

  const std::filesystem::path shot = dir_ / "full.png";
  // Simulated full-screen ads (the start splash) close at once; the recording saw no
  // panels, so the replay opens none either. Its built-in configuration switches red
  // packets on with an unreachable server: the passes fail, the game plays on.
  ASSERT_TRUE(RunBinary("--screenshot " + shot.string() + " --config ads.debugAdapter=instant --config game.panels=false"))
      << command_;
  std::optional<engine::json> actual = Dump();
  ASSERT_TRUE(actual) << "no dump written";
  EXPECT_EQ((*actual)["tiles"], expected["tiles"]);
  EXPECT_EQ((*actual)["score"], expected["score"]);
  EXPECT_EQ((*actual)["bestScore"], expected["bestScore"]);
  EXPECT_EQ((*actual)["goalLevel"], expected["goalLevel"]);
  EXPECT_EQ((*actual)["playerLevel"], expected["playerLevel"]);
  EXPECT_EQ((*actual)["experience"], expected["experience"]);
  EXPECT_EQ((*actual)["offered"], expected["offered"]);
  EXPECT_TRUE((*actual)["lost"].get<bool>());
  EXPECT_EQ(*actual, expected);
  EXPECT_TRUE(std::filesystem::exists(shot));
}

}  // namespace
}  // namespace game::test
