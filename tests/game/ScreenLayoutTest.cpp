#include <gtest/gtest.h>

#include <algorithm>

#include "game/GameBoot.h"
#include "game/GameScreenInset.h"
#include "game/GameServices.h"
#include "game/GridController.h"
#include "game/PuzzleCanvas.h"
#include "game/Tile.h"
#include "platform/EngineFixture.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/GameObject.h"
#include "platform/core/Paths.h"
#include "platform/core/Screen.h"
#include "platform/ui/RectTransform.h"

namespace game {
namespace {

// Where the game screen's parts land in the window, for windows of several shapes and
// with a head-up band kept at the top.
class ScreenLayoutTest : public EngineFixture {
 protected:
  ScreenLayoutTest() {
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
  ~ScreenLayoutTest() override { GameServices::Current() = saved_; }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::FrameLoop::Step();
  }
  struct Box {
    float top, bottom, left, right;
  };
  // Window box of a node of the game screen (by path from its root), unscaled nodes.
  Box BoxOf(const engine::RectTransform* t) const {
    const PuzzleCanvas* c = grid_->canvas();
    const Vec2 centre = c->canvasToWindow(c->canvasPosition(t));
    const float s = c->layout().scale();
    const float hw = t->sizeDelta().x * s / 2, hh = t->sizeDelta().y * s / 2;
    return {centre.y - hh, centre.y + hh, centre.x - hw, centre.x + hw};
  }
  Box Node(const char* path) const {
    const engine::RectTransform* t = grid_->gameObject()->transform()->Find(path);
    EXPECT_NE(t, nullptr) << path;
    return t ? BoxOf(t) : Box{};
  }
  // The lowest window y the offered group reaches in any turn: a tile of a pair sits up
  // to half a row below home, its shadow under it.
  float GroupBottom() const {
    const Tile* tile = grid_->newTile().empty() ? nullptr : grid_->newTile().front().get();
    EXPECT_NE(tile, nullptr);
    if (!tile) return 0;
    const engine::RectTransform* shadow = tile->transform()->Find("Shadow");
    EXPECT_NE(shadow, nullptr);
    const float below = float(*std::max_element(GameConstant::yPos.begin(), GameConstant::yPos.end())) / 2 -
                        shadow->anchoredPosition().y + shadow->sizeDelta().y / 2;
    const GameLayout& l = grid_->canvas()->layout();
    return l.referenceToWindow(GameLayout::groupHome).y + below * l.scale();
  }

  SeededRandom random_{11};
  MemoryProgressStore store_;
  GameServices saved_;
  GridController* grid_ = nullptr;
};

TEST_F(ScreenLayoutTest, BoardGroupAndPropsStayClearOfTheBannerAndTheTopBand) {
  struct Case {
    int w, h;
    float top;
  };
  engine::Ref<engine::GameObject> hud = engine::GameObject::Create("HeadUp");
  GameScreenInset* inset = hud->AddComponent<GameScreenInset>();
  for (const Case& c : {Case{540, 960, 0}, Case{1080, 1600, 0}, Case{1080, 1400, 0}, Case{1080, 2340, 0},
                        Case{540, 960, 150}, Case{720, 1280, 150}}) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " top " + std::to_string(c.top));
    inset->top = c.top;
    engine::Screen::SetSize(c.w, c.h);
    Frames(1);
    const GameLayout& l = grid_->canvas()->layout();
    const float bannerTop = c.h - GameLayout::bannerBand * c.w / GameLayout::referenceWidth;
    const float bandBottom = c.top * c.w / GameLayout::referenceWidth;
    ASSERT_FLOAT_EQ(l.bannerTop(), bannerTop);
    const Box plate = Node("Board/Plate");
    EXPECT_GE(plate.top, bandBottom);
    EXPECT_LE(plate.bottom, bannerTop);
    EXPECT_GE(plate.left, 0);
    EXPECT_LE(plate.right, c.w);
    for (const char* p : {"Props/HammerBtn", "Props/HammerBtn/Caption", "Props/ResetBtn", "Props/ResetBtn/Caption"}) {
      const Box b = Node(p);
      EXPECT_LE(b.bottom, bannerTop) << p;
      EXPECT_GE(b.top, plate.bottom) << p << " reaches into the board";
    }
    EXPECT_LE(GroupBottom(), bannerTop);
    EXPECT_GE(Node("Hud/LevelBadge").top, bandBottom);
  }
  // The band goes with its plane.
  hud->SetActive(false);
  Frames(1);
  EXPECT_EQ(grid_->canvas()->layout().topBand(), 0.f);
}

}  // namespace
}  // namespace game
