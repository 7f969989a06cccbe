#include <gtest/gtest.h>

#include <cmath>

#include "game/GameBoot.h"
#include "game/GameServices.h"
#include "game/GridController.h"
#include "game/MoveManager.h"
#include "game/PuzzleCanvas.h"
#include "game/StateDump.h"
#include "game/Tile.h"
#include "game/TileArea.h"
#include "platform/EngineFixture.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Paths.h"
#include "platform/core/Screen.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace game {
namespace {

// The game screen driven frame by frame with pointer events, as a player would.
class GameScreenTest : public EngineFixture {
 protected:
  GameScreenTest() {
    engine::Screen::SetSize(540, 960);
    engine::Paths::SetDataDir(TEST_DATA_DIR);
    GameServices& s = GameServices::Current();
    saved_ = s;
    s.random = &random_;
    s.store = &store_;
    GameBoot::CreateGameScreen();
    Frames(3);
    grid_ = GridController::Instance();
  }
  ~GameScreenTest() override { GameServices::Current() = saved_; }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::FrameLoop::Step();
  }
  Vec2 Window(Vec2 board) const { return grid_->canvas()->layout().boardToWindow(board); }
  Vec2 HomeWindow() const { return Window(GameLayout::homeInBoard()); }
  void Down(Vec2 p) { engine::Input::FeedPointer(engine::PointerEvent::Type::Down, {p.x, p.y}); }
  void Move(Vec2 p) { engine::Input::FeedPointer(engine::PointerEvent::Type::Move, {p.x, p.y}); }
  void Up(Vec2 p) { engine::Input::FeedPointer(engine::PointerEvent::Type::Up, {p.x, p.y}); }

  // Drags the group so that tile 0 hovers over the board point `anchor`, then drops it.
  void DragTo(Vec2 anchor) {
    const PuzzleModel& m = grid_->model();
    Vec2 pair{};
    if (m.groupCount() == 2) {
      pair = {float(GameConstant::xPos[m.ChosenNearAreaIndex()] / -2), float(GameConstant::yPos[m.ChosenNearAreaIndex()] / -2)};
    }
    const Vec2 displacement = anchor - GameLayout::homeInBoard() - pair;
    const float scale = grid_->canvas()->layout().scale();
    const Vec2 travel{displacement.x * scale, -(displacement.y - 1.5f * GameConstant::tileHeight) * scale};
    const Vec2 start = HomeWindow();
    Down(start);
    // Held a moment before moving, as a player picks a group up: a short travel to the
    // nearest row still drags rather than taps.
    Frames(15);
    for (int i = 1; i <= 6; ++i) {
      Move({start.x + travel.x * i / 6, start.y + travel.y * i / 6});
      Frames(1);
    }
    Up({start.x + travel.x, start.y + travel.y});
    Frames(1);
  }
  // A free cell where the whole offered group lands, scanning the floor in order.
  int FittingCell() const {
    const PuzzleModel& m = grid_->model();
    std::array<int, 2> t{};
    for (int c = 0; c < GameConstant::cellCount; ++c)
      if (m.findTargets(m.board().cell(c).position, t) == m.groupCount()) return c;
    return -1;
  }
  bool WaitForNextGroup(int maxFrames = 900) {
    for (int i = 0; i < maxFrames; ++i) {
      Frames(1);
      if (!grid_->moveInProgress()) return true;
    }
    return false;
  }

  SeededRandom random_{20241226};
  MemoryProgressStore store_;
  GameServices saved_;
  GridController* grid_ = nullptr;
};

TEST_F(GameScreenTest, OffersAGroupAtStart) {
  ASSERT_NE(grid_, nullptr);
  EXPECT_GE(grid_->model().groupCount(), 1);
  EXPECT_EQ(grid_->newTile().size(), size_t(grid_->model().groupCount()));
  EXPECT_FALSE(grid_->moveManager()->input().inputClosed());
}

TEST_F(GameScreenTest, TapTurnsAPairAndDragOffTheBoardSnapsBack) {
  // Find a pair first (drop singles until one comes).
  for (int i = 0; i < 20 && grid_->model().groupCount() != 2; ++i) {
    DragTo(grid_->model().board().cell(FittingCell()).position);
    ASSERT_TRUE(WaitForNextGroup());
  }
  ASSERT_EQ(grid_->model().groupCount(), 2);
  const int d = grid_->model().ChosenNearAreaIndex();
  Down(HomeWindow());
  Up(HomeWindow());
  Frames(12);
  EXPECT_EQ(grid_->model().ChosenNearAreaIndex(), (d + 1) % 6);

  // A drag released far from the board returns home; the click it ends does not turn.
  const int tiles = int(grid_->model().tiles().size());
  DragTo({700, -650});
  Frames(12);
  EXPECT_EQ(grid_->model().ChosenNearAreaIndex(), (d + 1) % 6);
  EXPECT_EQ(int(grid_->model().tiles().size()), tiles);
  EXPECT_EQ(grid_->birthPos()->transform()->anchoredPosition().x, 0.f);
  EXPECT_EQ(grid_->model().groupCount(), 2);
}

// While the group hovers over free cells they take its tint; off the board they lose it.
TEST_F(GameScreenTest, DragHighlightsTheTargetCells) {
  const PuzzleModel& m = grid_->model();
  const int cell = FittingCell();
  ASSERT_GE(cell, 0);
  std::array<int, 2> targets{};
  const int count = m.findTargets(m.board().cell(cell).position, targets);
  Vec2 pair{};
  if (m.groupCount() == 2)
    pair = {float(GameConstant::xPos[m.ChosenNearAreaIndex()] / -2), float(GameConstant::yPos[m.ChosenNearAreaIndex()] / -2)};
  const Vec2 displacement = m.board().cell(cell).position - GameLayout::homeInBoard() - pair;
  const float scale = grid_->canvas()->layout().scale();
  const Vec2 start = HomeWindow();
  const Vec2 over{start.x + displacement.x * scale, start.y - (displacement.y - 210) * scale};
  Down(start);
  Frames(1);
  Move(over);
  Frames(2);
  for (int i = 0; i < count; ++i) {
    TileArea* area = grid_->floorTile(targets[i]);
    EXPECT_TRUE(area->tint().r < 0.99f || area->tint().g < 0.99f || area->tint().b < 0.99f || !area->material().empty())
        << "target " << i << " not highlighted";
  }
  Move({start.x, start.y + 400});  // below the board: nowhere to land
  Frames(2);
  for (int i = 0; i < count; ++i) {
    engine::Color c = grid_->floorTile(targets[i])->tint();
    EXPECT_TRUE(c.r > 0.99f && c.g > 0.99f && c.b > 0.99f) << "target " << i << " still highlighted";
  }
  Up({start.x, start.y + 400});
  Frames(2);
  EXPECT_TRUE(m.tiles().empty());
}

TEST_F(GameScreenTest, IdleHintAfterFiveSeconds) {
  Frames(290);
  EXPECT_FALSE(grid_->hintShown());
  Frames(20);
  EXPECT_TRUE(grid_->hintShown());
  Down(HomeWindow());
  Frames(1);
  EXPECT_FALSE(grid_->hintShown());
}

// A full-screen ad turns the UI's input off: the group under it hears no press, and a
// drag in progress when it comes up goes home without a drop.
TEST_F(GameScreenTest, CoveredScreenIgnoresTheDragAndLetsAHeldGroupGo) {
  const PuzzleModel& m = grid_->model();
  const Vec2 target = m.board().cell(FittingCell()).position;
  engine::EventSystem::Get().enabled = false;
  DragTo(target);
  Frames(5);
  EXPECT_EQ(grid_->movesPlayed(), 0);
  EXPECT_TRUE(m.tiles().empty());
  EXPECT_EQ(grid_->birthPos()->transform()->anchoredPosition().y, 0.f);
  engine::EventSystem::Get().enabled = true;

  const Vec2 start = HomeWindow();
  Down(start);
  Frames(15);
  Move({start.x, start.y - 200});
  Frames(2);
  ASSERT_NE(grid_->birthPos()->transform()->anchoredPosition().y, 0.f) << "the group follows the drag";
  engine::EventSystem::Get().enabled = false;
  Frames(1);
  Up({start.x, start.y - 200});
  Frames(2);
  engine::EventSystem::Get().enabled = true;
  Frames(2);
  EXPECT_EQ(grid_->movesPlayed(), 0);
  EXPECT_TRUE(m.tiles().empty());
  EXPECT_EQ(grid_->birthPos()->transform()->anchoredPosition().y, 0.f);
  EXPECT_TRUE(grid_->moveManager()->input().canTriggerBtn());
  // Play goes on once the ad has gone.
  DragTo(target);
  ASSERT_TRUE(WaitForNextGroup());
  EXPECT_EQ(grid_->movesPlayed(), 1);
}

// A seeded game from the first group to a full board.
TEST_F(GameScreenTest, PlaysASeededGameToAFullBoard) {
  int moves = 0;
  while (!grid_->model().Endgame() && moves < 400) {
    const int cell = FittingCell();
    ASSERT_GE(cell, 0);
    DragTo(grid_->model().board().cell(cell).position);
    ASSERT_TRUE(grid_->moveInProgress() || grid_->model().Endgame() || grid_->movesPlayed() == moves + 1)
        << "move " << moves << " was not dropped";
    ASSERT_TRUE(WaitForNextGroup());
    ++moves;
    ASSERT_EQ(grid_->movesPlayed(), moves);
  }
  EXPECT_TRUE(grid_->model().Endgame());
  EXPECT_GT(moves, 20);
  EXPECT_GT(engine::Time::frameCount(), 20 * moves);
  EXPECT_TRUE(grid_->moveManager()->input().inputClosed());
  EXPECT_EQ(grid_->model().groupCount(), 0);
  EXPECT_GT(grid_->model().currScore(), 0);
  engine::json dump = StateDump::ToJson(grid_->model(), grid_->canvas()->layout());
  EXPECT_EQ(dump["tiles"].size(), 37u);
  EXPECT_TRUE(dump["lost"].get<bool>());
  EXPECT_TRUE(dump["offered"]["tiles"].empty());
  // Every tile object on the board matches the model.
  Frames(2);
  int shown = 0;
  for (int c = 0; c < 37; ++c)
    if (Tile* t = grid_->tileByUid(grid_->model().tileAt(c).uid)) {
      ++shown;
      EXPECT_EQ(t->id, grid_->model().tileAt(c).id);
    }
  EXPECT_EQ(shown, 37);
}

}  // namespace
}  // namespace game
