#pragma once
// Plays a seeded game in-process on the game screen while writing every pointer event to
// an input script, then runs the binary headless on that script. The binary's puzzle draws
// from its own generator under --seed, so the replay reaches the same board.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "game/EngineRandomSource.h"
#include "game/GameBoot.h"
#include "game/GameServices.h"
#include "game/GridController.h"
#include "game/PuzzleCanvas.h"
#include "platform/EngineFixture.h"
#include "platform/core/FrameHooks.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Input.h"
#include "platform/core/Paths.h"
#include "platform/core/Screen.h"
#include "platform/crypto/Random.h"
#include "platform/json/Json.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UISystem.h"

namespace game::test {

// Level passes as the app's red-packet bridge counts them with red packets on (the
// binary's configurations switch them on).
class LevelPassRecorder : public RedPacketBridge {
 public:
  bool isOpenRedEnvelope() const override { return true; }
  void SendGamePass(int count, int playerLevel) override { passes.push_back({count, playerLevel}); }
  // {merges, player level} of each pass.
  std::vector<std::pair<int, int>> passes;
};

class ScriptedGame : public EngineFixture {
 protected:
  static constexpr unsigned kSeed = 4242;
  // A small window at 20 frames a second keeps the headless replay quick; the rules run on
  // game time, so the game is the same at any frame rate.
  static constexpr int kFps = 20;
  static constexpr int kWidth = 270, kHeight = 480;

  explicit ScriptedGame(const std::string& name) {
    engine::Screen::SetSize(kWidth, kHeight);
    engine::Paths::SetDataDir(TEST_DATA_DIR);
    engine::PlayerPrefs::DeleteAll();
    // UI tests of this program may have cleared every frame hook, the UI's among them.
    if (!engine::FrameHooks::HasRender()) engine::UISystem::InstallHooks();
    engine::EventSystem::Get().Reset();
    saved_ = GameServices::Current();
    GameServices::Current().random = &source_;
    GameServices::Current().redPacket = &passes_;
    dir_ = std::filesystem::path(TEST_BINARY_DIR) / name;
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  ~ScriptedGame() override {
    GameServices::Current() = saved_;
    engine::PlayerPrefs::DeleteAll();
  }

  // Builds the game screen with the services in force.
  void StartGame() {
    GameBoot::CreateGameScreen();
    grid_ = GridController::Instance();
  }

  int Frame() const { return engine::Time::frameCount(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::FrameLoop::Step(1.0 / kFps);
  }
  void Comment(const std::string& text) { script_ << "# " << text << '\n'; }
  // An event for the next frame, fed here and written to the script.
  void Feed(const char* kind, engine::PointerEvent::Type type, Vec2 p) {
    const int x = int(std::lround(p.x)), y = int(std::lround(p.y));
    script_ << Frame() + 1 << ' ' << kind << ' ' << x << ' ' << y << '\n';
    engine::Input::FeedPointer(type, {float(x), float(y)});
  }
  // Press on one frame, release on the next.
  void Tap(Vec2 p) {
    Feed("down", engine::PointerEvent::Type::Down, p);
    Frames(1);
    Feed("up", engine::PointerEvent::Type::Up, p);
    Frames(1);
  }
  // A tap only the binary sees (on what the in-process game does not show), `frames`
  // from now; the in-process game waits as long.
  void ScriptOnlyTap(Vec2 p, int frames = 2) {
    const int x = int(std::lround(p.x)), y = int(std::lround(p.y));
    script_ << Frame() + 1 << " down " << x << ' ' << y << '\n' << Frame() + 2 << " up " << x << ' ' << y << '\n';
    Frames(frames);
  }

  // Drags the offered group from its home so that its anchor lands on `anchor` (board units).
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

  // A cell the offered group fits on; with `merge` one next to an equal number, as a
  // player would choose, else one next to no equal number (the board fills fast).
  int FittingCell(bool merge = true) const {
    const PuzzleModel& m = grid_->model();
    std::array<int, 2> t{};
    int fallback = -1;
    for (int c = 0; c < GameConstant::cellCount; ++c) {
      if (m.findTargets(m.board().cell(c).position, t) != m.groupCount()) continue;
      if (fallback < 0) fallback = c;
      bool equal = false;
      for (int k = 0; k < m.groupCount(); ++k)
        for (int d = 0; d < 6; ++d) {
          const int n = m.board().neighbour(t[k], d);
          if (n >= 0 && m.tileAt(n).uid && m.tileAt(n).id == m.groupTile(k).id) equal = true;
        }
      if (equal == merge) return c;
    }
    return fallback;
  }

  // Drops the offered group on `cell` and waits for the move to end.
  void Play(int cell) {
    const int before = grid_->movesPlayed();
    DragTo(grid_->model().board().cell(cell).position);
    for (int i = 0; i < 600 && grid_->moveInProgress(); ++i) Frames(1);
    ASSERT_FALSE(grid_->moveInProgress());
    ASSERT_EQ(grid_->movesPlayed(), before + 1) << "a drop did not land";
  }

  Vec2 CellCentre(int cell) const { return grid_->canvas()->layout().boardToWindow(grid_->model().board().cell(cell).position); }

  // Writes the script and runs the binary on it for as many frames as were played here
  // plus `extraFrames`; true when it exits with 0.
  bool RunBinary(const std::string& extraArgs, int extraFrames = 0) {
    std::ofstream(dir_ / "game.input") << script_.str();
    const std::string cmd = std::string(TEST_BINARY_DIR) + "/hexmerge --headless --frames " +
                            std::to_string(Frame() + extraFrames) + " --seed " + std::to_string(kSeed) +
                            " --fps " + std::to_string(kFps) + " --size " + std::to_string(kWidth) + "x" +
                            std::to_string(kHeight) + " --input " + (dir_ / "game.input").string() + " --dump " +
                            (dir_ / "dump.json").string() + " --data-dir " + TEST_DATA_DIR + " --state-dir " +
                            (dir_ / "state").string() + " " + extraArgs + " > " + (dir_ / "run.log").string() +
                            " 2>&1";
    command_ = cmd;
    return std::system(cmd.c_str()) == 0;
  }
  std::optional<engine::json> Dump() const { return ReadJson(dir_ / "dump.json"); }
  static std::optional<engine::json> ReadJson(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return engine::ParseJson(text.str());
  }

  engine::Random random_{kSeed};
  EngineRandomSource source_{random_};
  LevelPassRecorder passes_;
  GameServices saved_;
  GridController* grid_ = nullptr;
  std::filesystem::path dir_;
  std::ostringstream script_;
  std::string command_;
};

}  // namespace game::test
