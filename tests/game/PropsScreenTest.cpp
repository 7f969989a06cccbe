/*
 * Drives the hammer and reset props, restart, continue and window layering on the running game
 * screen, with fake ads and sounds behind it. The fixture installs the fakes in GameServices,
 * builds the screen and steps frames by hand; tests then tap at window positions and look at the
 * model, the prop state and the two input locks. An accepted prop press asks FakeAds for a video,
 * and the test decides when its close or ended callback fires. The hammer needs a tile on the
 * board, so its video tests call PlaceGroup first.
 */
#include <gtest/gtest.h>

#include "game/GameBoot.h"
#include "game/GameServices.h"
#include "game/GridController.h"
#include "game/MoveManager.h"
#include "game/PuzzleCanvas.h"
#include "game/PuzzleGraphic.h"
#include "game/Tile.h"
#include "game/TileArea.h"
#include "platform/EngineFixture.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Paths.h"
#include "platform/core/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIRenderer.h"

namespace game {
namespace {

// Rewarded videos held open until the test closes or ends them.
class FakeAds : public AdsBridge {
 public:
  bool ShowRewardVideo(std::string_view position, std::function<void()> onClose,
                       std::function<void()> onEnded) override {
    // Recorded before the ready check, so a refused request still shows up in positions; its
    // callbacks are dropped and the earlier ones stay.
    positions.emplace_back(position);
    if (!ready) return false;
    close = std::move(onClose);
    ended = std::move(onEnded);
    return true;
  }
  bool ready = true;
  std::vector<std::string> positions;
  std::function<void()> close, ended;
};

class FakeSounds : public GameSounds {
 public:
  void PlaySound(std::string_view name) override { played.emplace_back(name); }
  std::vector<std::string> played;
};

// The prop buttons on the running game screen, pressed as a player would.
class PropsScreenTest : public EngineFixture {
 protected:
  PropsScreenTest() {
    engine::Screen::SetSize(540, 960);
    engine::Paths::SetDataDir(TEST_DATA_DIR);
    GameServices& s = GameServices::Current();
    // The fakes live in this fixture, so the old services are copied first and put back in the
    // destructor body, which runs before the members are destroyed.
    saved_ = s;
    s.random = &random_;
    s.store = &store_;
    s.ads = &ads_;
    s.sounds = &sounds_;
    s.shortDate = [] { return std::string("12/26/26"); };
    // The services are installed before the screen is built because its start-up already uses
    // them: the first-start date lands in store_.
    GameBoot::CreateGameScreen();
    Frames(3);
    grid_ = GridController::Instance();
  }
  ~PropsScreenTest() override { GameServices::Current() = saved_; }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::FrameLoop::Step();
  }
  // Press and release are fed in separate frames, so one step sees the pointer down before another
  // sees it up.
  void Tap(Vec2 p) {
    engine::Input::FeedPointer(engine::PointerEvent::Type::Down, {p.x, p.y});
    Frames(1);
    engine::Input::FeedPointer(engine::PointerEvent::Type::Up, {p.x, p.y});
    Frames(1);
  }
  Vec2 CellWindow(int cell) const {
    return grid_->canvas()->layout().boardToWindow(grid_->model().board().cell(cell).position);
  }
  // Drops the offered group on the first cells where it fits, through the board owner.
  void PlaceGroup() {
    PuzzleModel& m = grid_->model();
    std::array<int, 2> t{};
    // findTargets returns how many cells the group would land on, 0 when it does not fit, so a
    // pair needs 2 and a single tile 1. The loop stops at the first match, with t holding the
    // cells.
    for (int c = 0; c < GameConstant::cellCount; ++c)
      if (m.findTargets(m.board().cell(c).position, t) == m.groupCount()) break;
    ASSERT_TRUE(grid_->commitGroup(t, m.groupCount()));
    grid_->StartCoroutine(grid_->mergeTiles(2));
    // Steps until the move is over; the limit of 900 frames keeps a move that never ends from
    // hanging the test.
    for (int i = 0; i < 900 && grid_->moveInProgress(); ++i) Frames(1);
    Frames(3);
  }
  GroupInput& input() { return grid_->moveManager()->input(); }

  SeededRandom random_{7};
  MemoryProgressStore store_;
  FakeAds ads_;
  FakeSounds sounds_;
  GameServices saved_;
  GridController* grid_ = nullptr;
};

TEST_F(PropsScreenTest, HammerOnAnEmptyBoardAsksForNoVideo) {
  Tap(grid_->buttonCentre(GridController::kHammerButton));
  EXPECT_TRUE(ads_.positions.empty());
  EXPECT_TRUE(input().canMoveNewTile());
  EXPECT_TRUE(input().canTriggerBtn());
  EXPECT_EQ(store_.GetString("newUserCreateTime"), "12/26/26");
}

// Both requests must appear: prop_reset can only follow if the refused hammer left the buttons
// unlocked. PlaceGroup comes first because on an empty board the hammer press would ask for
// nothing.
TEST_F(PropsScreenTest, RefusedVideoLeavesButtonsAndGroupUsable) {
  PlaceGroup();
  ads_.ready = false;
  Tap(grid_->buttonCentre(GridController::kHammerButton));
  Tap(grid_->buttonCentre(GridController::kResetButton));
  EXPECT_EQ(ads_.positions, (std::vector<std::string>{"prop_hammer", "prop_reset"}));
  EXPECT_EQ(grid_->propState(), GridController::PropState::Idle);
  EXPECT_TRUE(input().canMoveNewTile());
  EXPECT_TRUE(input().canTriggerBtn());
}

// Follows the hammer through its states: the button tap gives HammerPending with input locked, the
// video's close gives HammerArmed, and a tap on a tile removes it and returns to Idle.
TEST_F(PropsScreenTest, HammerArmsAfterTheVideoAndRemovesTheTappedTile) {
  PlaceGroup();
  const int tiles = int(grid_->model().tiles().size());
  ASSERT_GT(tiles, 0);
  const uint32_t group = grid_->model().groupTile(0).uid;
  const engine::Color idle = grid_->hammerTint();
  Tap(grid_->buttonCentre(GridController::kHammerButton));
  ASSERT_EQ(ads_.positions, std::vector<std::string>{"prop_hammer"});
  EXPECT_EQ(grid_->propState(), GridController::PropState::HammerPending);
  EXPECT_FALSE(input().canMoveNewTile());
  EXPECT_FALSE(input().canTriggerBtn());
  ads_.close();
  Frames(1);
  EXPECT_EQ(grid_->propState(), GridController::PropState::HammerArmed);
  EXPECT_LT(grid_->hammerTint().b, 0.5f) << "armed hammer is tinted yellow";
  const int cell = grid_->model().tiles().front();
  Tile* tile = grid_->tileByUid(grid_->model().tileAt(cell).uid);
  ASSERT_NE(tile, nullptr);
  ASSERT_NE(tile->hammer, nullptr);
  EXPECT_TRUE(tile->hammer->visible);
  // Buttons do not respond while armed.
  Tap(grid_->buttonCentre(GridController::kResetButton));
  EXPECT_EQ(ads_.positions.size(), 1u);

  // Forgets the sounds made so far, so that a "clear" found below comes from the hammer hit and
  // not from placing the group.
  sounds_.played.clear();
  Tap(CellWindow(cell));
  EXPECT_EQ(grid_->propState(), GridController::PropState::Idle);
  EXPECT_EQ(int(grid_->model().tiles().size()), tiles - 1);
  EXPECT_EQ(grid_->model().tileAt(cell).uid, 0u);
  EXPECT_EQ(grid_->model().groupTile(0).uid, group) << "the offered group stays";
  EXPECT_EQ(grid_->hammerTint(), idle) << "the hammer has its own colour again";
  EXPECT_TRUE(input().canMoveNewTile());
  EXPECT_TRUE(input().canTriggerBtn());
  EXPECT_NE(std::find(sounds_.played.begin(), sounds_.played.end(), "clear"), sounds_.played.end());
  for (int c : grid_->model().tiles()) {
    Tile* t = grid_->tileByUid(grid_->model().tileAt(c).uid);
    // A tile may have no hammer mark at all; one that exists must be hidden.
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(!t->hammer || !t->hammer->visible);
  }
}

// The reset prop locks the group and the buttons while its video runs; a late close
// replaces only the group it was asked for.
TEST_F(PropsScreenTest, ResetReplacesTheGroupOnlyWhileItIsStillOffered) {
  const uint32_t first = grid_->model().groupTile(0).uid;
  Tap(grid_->buttonCentre(GridController::kResetButton));
  ASSERT_EQ(ads_.positions, std::vector<std::string>{"prop_reset"});
  EXPECT_FALSE(input().canMoveNewTile());
  EXPECT_FALSE(input().canTriggerBtn());
  ads_.close();
  Frames(1);
  ASSERT_GT(grid_->model().groupCount(), 0);
  EXPECT_NE(grid_->model().groupTile(0).uid, first);
  EXPECT_EQ(grid_->newTile().size(), size_t(grid_->model().groupCount()));
  EXPECT_TRUE(input().canMoveNewTile());
  EXPECT_TRUE(input().canTriggerBtn());

  // A close that comes after the group changed leaves the new group alone.
  Tap(grid_->buttonCentre(GridController::kResetButton));
  // Kept as a copy so that this close can be called after the video has ended and PlaceGroup has
  // brought in another group.
  auto lateClose = ads_.close;
  ads_.ended();  // the video ended without its close: both props usable again
  EXPECT_EQ(grid_->propState(), GridController::PropState::Idle);
  EXPECT_TRUE(input().canMoveNewTile());
  PlaceGroup();
  const uint32_t offered = grid_->model().groupTile(0).uid;
  lateClose();
  Frames(1);
  EXPECT_EQ(grid_->model().groupTile(0).uid, offered);
}

TEST_F(PropsScreenTest, HammerVideoEndingWithoutCloseUnlocks) {
  PlaceGroup();
  Tap(grid_->buttonCentre(GridController::kHammerButton));
  ads_.ended();
  EXPECT_EQ(grid_->propState(), GridController::PropState::Idle);
  EXPECT_TRUE(input().canMoveNewTile());
  EXPECT_TRUE(input().canTriggerBtn());
  // If this close were still honoured, the state would move to HammerArmed although the prop was
  // already given up.
  ads_.close();  // stale
  EXPECT_EQ(grid_->propState(), GridController::PropState::Idle);
}

TEST_F(PropsScreenTest, RestartAndContinueOfferANewGroup) {
  PlaceGroup();
  PlaceGroup();
  grid_->resetGame();
  Frames(60);
  EXPECT_TRUE(grid_->model().tiles().empty());
  EXPECT_EQ(grid_->model().currScore(), 0);
  EXPECT_GT(grid_->model().groupCount(), 0);
  EXPECT_EQ(grid_->newTile().size(), size_t(grid_->model().groupCount()));

  // Continue with fewer than ten tiles clears them all and play goes on.
  PlaceGroup();
  grid_->continueGame();
  Frames(60);
  EXPECT_TRUE(grid_->model().tiles().empty());
  EXPECT_GT(grid_->model().groupCount(), 0);
}

// The game screen draws in the UI pass below every window canvas, and a window over
// the board takes the presses that land on it.
TEST_F(PropsScreenTest, WindowsDrawOverTheBoardAndTakeItsPresses) {
  engine::GameObject* window = engine::GameObject::Create("Window").get();
  window->AddComponent<engine::Canvas>()->sortingOrder = 0;
  engine::GameObject* cover = engine::GameObject::Create("Cover", window).get();
  // Anchors from 0 to 1 stretch the cover over its whole parent, which puts its image above the
  // hammer button.
  cover->transform()->SetAnchorMin({0, 0});
  cover->transform()->SetAnchorMax({1, 1});
  cover->AddComponent<engine::Image>();
  Frames(2);
  const auto& order = engine::UIRenderer::Get().sortedCanvases();
  ASSERT_GE(order.size(), 2u);
  EXPECT_EQ(order.front()->gameObject()->name(), "ScreenLayer");

  // PlaceGroup goes through the grid and not the pointer, so the cover does not stop it. With a
  // tile on the board, an empty request list can no longer be explained by the hammer having
  // nothing to hit.
  PlaceGroup();
  Tap(grid_->buttonCentre(GridController::kHammerButton));
  EXPECT_TRUE(ads_.positions.empty()) << "the press went through the window";
  engine::Destroy(window);
  Frames(1);
  Tap(grid_->buttonCentre(GridController::kHammerButton));
  EXPECT_EQ(ads_.positions, std::vector<std::string>{"prop_hammer"});
}

}  // namespace
}  // namespace game
