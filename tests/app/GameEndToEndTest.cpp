#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/EngineRandomSource.h"
#include "game/GameBoot.h"
#include "game/GameServices.h"
#include "game/GridController.h"
#include "game/MoveManager.h"
#include "game/PuzzleCanvas.h"
#include "game/StateDump.h"
#include "platform/EngineFixture.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Paths.h"
#include "platform/core/Screen.h"
#include "platform/crypto/Random.h"
#include "platform/prefs/PlayerPrefs.h"

namespace game {
namespace {

constexpr unsigned kSeed = 4242;
// A small window at 20 frames a second keeps the headless replay quick; the rules run on
// game time, so the game is the same at any frame rate.
constexpr int kFps = 20;
constexpr int kWidth = 270, kHeight = 480;

// Plays a seeded game in-process, writing every pointer event to an input script; the
// binary then replays that script headless and must dump the same state.
class GameEndToEndTest : public EngineFixture {
 protected:
  GameEndToEndTest() {
    engine::Screen::SetSize(kWidth, kHeight);
    engine::Paths::SetDataDir(TEST_DATA_DIR);
    engine::PlayerPrefs::DeleteAll();
    saved_ = GameServices::Current();
    GameServices::Current().random = &source_;
    GameBoot::CreateGameScreen();
    grid_ = GridController::Instance();
    dir_ = std::filesystem::path(TEST_BINARY_DIR) / "e2e-game";
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  ~GameEndToEndTest() override {
    GameServices::Current() = saved_;
    engine::PlayerPrefs::DeleteAll();
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::FrameLoop::Step(1.0 / kFps);
  }
  void Feed(const char* kind, engine::PointerEvent::Type type, Vec2 p) {
    const int x = int(std::lround(p.x)), y = int(std::lround(p.y));
    script_ << engine::Time::frameCount() + 1 << ' ' << kind << ' ' << x << ' ' << y << '\n';
    engine::Input::FeedPointer(type, {float(x), float(y)});
  }
  void DragTo(Vec2 anchor) {
    const PuzzleModel& m = grid_->model();
    Vec2 pair{};
    if (m.groupCount() == 2)
      pair = {float(GameConstant::xPos[m.ChosenNearAreaIndex()] / -2), float(GameConstant::yPos[m.ChosenNearAreaIndex()] / -2)};
    const Vec2 displacement = anchor - GameLayout::homeInBoard() - pair;
    const float scale = grid_->canvas()->layout().scale();
    const Vec2 travel{displacement.x * scale, -(displacement.y - 1.5f * GameConstant::tileHeight) * scale};
    const Vec2 start = grid_->canvas()->layout().boardToWindow(GameLayout::homeInBoard());
    Feed("down", engine::PointerEvent::Type::Down, start);
    Frames(1);
    for (int i = 1; i <= 5; ++i) {
      Feed("move", engine::PointerEvent::Type::Move, {start.x + travel.x * i / 5, start.y + travel.y * i / 5});
      Frames(1);
    }
    Feed("up", engine::PointerEvent::Type::Up, {start.x + travel.x, start.y + travel.y});
    Frames(1);
  }
  int FittingCell() const {
    const PuzzleModel& m = grid_->model();
    std::array<int, 2> t{};
    // Prefer a cell next to an equal number, so the game merges as a player would.
    int fallback = -1;
    for (int c = 0; c < GameConstant::cellCount; ++c) {
      if (m.findTargets(m.board().cell(c).position, t) != m.groupCount()) continue;
      if (fallback < 0) fallback = c;
      for (int d = 0; d < 6; ++d) {
        int n = m.board().neighbour(t[0], d);
        if (n >= 0 && m.tileAt(n).uid && m.tileAt(n).id == m.groupTile(0).id) return c;
      }
    }
    return fallback;
  }

  // The binary's puzzle generator under --seed.
  engine::Random random_{kSeed};
  EngineRandomSource source_{random_};
  GameServices saved_;
  GridController* grid_ = nullptr;
  std::filesystem::path dir_;
  std::ostringstream script_;
};

TEST_F(GameEndToEndTest, ScriptedGameFromFirstGroupToFullBoardReplaysHeadless) {
  script_ << "# seeded game " << kSeed << ", recorded in-process\n";
  // The replay's loading overlay goes 0.1 s after the built-in configuration is in.
  Frames(20);
  int moves = 0;
  while (!grid_->model().Endgame() && moves < 500) {
    const int cell = FittingCell();
    ASSERT_GE(cell, 0) << "no cell fits the offered group";
    DragTo(grid_->model().board().cell(cell).position);
    for (int i = 0; i < 600 && grid_->moveInProgress(); ++i) Frames(1);
    ASSERT_FALSE(grid_->moveInProgress());
    ++moves;
    ASSERT_EQ(grid_->movesPlayed(), moves) << "a drop did not land";
  }
  ASSERT_TRUE(grid_->model().Endgame());
  Frames(30);
  const int frames = engine::Time::frameCount();
  const engine::json expected = StateDump::ToJson(grid_->model(), grid_->canvas()->layout());
  EXPECT_EQ(expected["tiles"].size(), 37u);
  EXPECT_TRUE(expected["lost"].get<bool>());
  EXPECT_GT(expected["score"].get<int>(), 0);

  const std::filesystem::path script = dir_ / "game.input", dump = dir_ / "dump.json", shot = dir_ / "full.png";
  std::ofstream(script) << script_.str();
  const std::string cmd = std::string(TEST_BINARY_DIR) + "/hexmerge --headless --frames " + std::to_string(frames) +
                          " --seed " + std::to_string(kSeed) + " --fps " + std::to_string(kFps) + " --size " +
                          std::to_string(kWidth) + "x" + std::to_string(kHeight) + " --input " + script.string() + " --dump " +
                          dump.string() + " --screenshot " + shot.string() + " --data-dir " + TEST_DATA_DIR +
                          " --state-dir " + (dir_ / "state").string() +
                          // Simulated full-screen ads (the start splash) close at once; the
                          // recording saw no panels, so the replay opens none either.
                          " --config ads.debugAdapter=instant --config game.panels=false > " + (dir_ / "run.log").string() + " 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  std::ifstream in(dump);
  ASSERT_TRUE(in) << "no dump written";
  std::stringstream text;
  text << in.rdbuf();
  std::optional<engine::json> actual = engine::ParseJson(text.str());
  ASSERT_TRUE(actual);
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
}  // namespace game
