#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/assets/Instantiate.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UITestSupport.h"

namespace engine {
namespace {

using testing::Near;
using testing::UIScene;

// Points of the fixture screen at 540x960 (0.5 pixels per layout unit),
// worked out from data/UI/UIFixture.json.
constexpr int kHeaderX = 100, kHeaderY = 248;      // window header ribbon
constexpr int kBodyX = 50, kBodyY = 600;           // window body, left of the list
constexpr int kGoldBtnX = 95, kGoldBtnY = 905;     // "立即提现" pill
constexpr int kRow0GoX = 410, kRow0GoY = 593;      // first list row's button
constexpr int kClippedX = 410, kClippedY = 818;    // fourth row's button, below the viewport
constexpr int kMusicX = 405, kMusicY = 420;        // music switch, where the off knob sits

bool IsGold(Color32 c) { return c.r > 0xF0 && c.g > 0xA8 && c.b < 0x80; }

int CountNear(const UIScene& ui, int x0, int y0, int x1, int y1, Color32 want, int tol) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) n += Near(ui.At(x, y), want, tol);
  return n;
}

class UIFixtureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (auto& e : ui.errors) ADD_FAILURE() << e;
    std::string err;
    screen = Instantiate("UI/UIFixture", nullptr, &err);
    ASSERT_TRUE(screen) << err;
    ui.Frames(2);
  }
  void TearDown() override {
    if (const char* out = std::getenv("UI_FIXTURE_SHOT")) ui.Save(out);
  }
  template <class T>
  T* Find(const char* path) {
    RectTransform* t = screen->transform()->Find(path);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
  }
  UIScene ui;
  Ref<GameObject> screen;
};

TEST_F(UIFixtureTest, ImagesAndTextsStandWhereTheLayoutPutsThem) {
  EXPECT_TRUE(Near(ui.At(5, 5), {0xFF, 0xE9, 0xC7, 255}, 14));      // background, top
  EXPECT_TRUE(Near(ui.At(5, 955), {0xFF, 0xC9, 0x8A, 255}, 14));    // background, bottom
  Color32 header = ui.At(kHeaderX, kHeaderY);
  EXPECT_TRUE(header.r > 0xE0 && header.g < 0x90 && header.b < 0x80) << int(header.g);
  EXPECT_TRUE(Near(ui.At(kBodyX, kBodyY), {0xFF, 0xFD, 0xF8, 255}, 8));
  EXPECT_TRUE(IsGold(ui.At(kGoldBtnX, kGoldBtnY)));
  EXPECT_TRUE(IsGold(ui.At(kRow0GoX, kRow0GoY)));
  // White title on the header, brown row title in the list.
  EXPECT_GT(CountNear(ui, 200, 235, 340, 262, {255, 255, 255, 255}, 20), 40);
  EXPECT_GT(CountNear(ui, 140, 567, 335, 596, {0x5A, 0x3A, 0x22, 255}, 40), 40);
  // The fourth row lies below the viewport: clipped, the body shows there.
  EXPECT_FALSE(IsGold(ui.At(kClippedX, kClippedY)));
  EXPECT_TRUE(Near(ui.At(kClippedX, kClippedY), {0xFF, 0xFD, 0xF8, 255}, 10));
}

TEST_F(UIFixtureTest, TapFlipsTheSwitchAndClippedButtonsTakeNoTaps) {
  auto* music = Find<Toggle>("Window/Content/Switches/MusicSwitch");
  ASSERT_NE(music, nullptr);
  EXPECT_FALSE(music->isOn());
  Color32 before = ui.At(kMusicX, kMusicY);
  EXPECT_TRUE(Near(before, {255, 255, 255, 255}, 16));
  ui.Tap(kMusicX + 15, kMusicY);
  ui.Frames(2);
  EXPECT_TRUE(music->isOn());
  Color32 after = ui.At(kMusicX, kMusicY);
  EXPECT_TRUE(after.g > after.r + 60 && after.g > 0xA0) << int(after.r) << "," << int(after.g);

  auto* hidden = Find<Button>("Window/Content/List/Viewport/Content/Row3/Go");
  ASSERT_NE(hidden, nullptr);
  int clicks = 0;
  hidden->onClick.AddListener([&] { ++clicks; });
  ui.Tap(kClippedX, kClippedY);
  ui.Frames(2);
  EXPECT_EQ(clicks, 0);
}

TEST_F(UIFixtureTest, DragScrollsTheListWithInertiaAndStaysClipped) {
  auto* scroll = Find<ScrollRect>("Window/Content/List");
  ASSERT_NE(scroll, nullptr);
  RectTransform* content = scroll->content.get();
  ASSERT_NE(content, nullptr);
  float y0 = content->anchoredPosition().y;
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.f, 1e-3);
  auto* row0 = Find<Button>("Window/Content/List/Viewport/Content/Row0/Go");
  int clicks = 0;
  row0->onClick.AddListener([&] { ++clicks; });
  // Press on the first row's button and drag upwards: the list takes the drag.
  Input::FeedPointer(PointerEvent::Type::Down, {kRow0GoX, kRow0GoY});
  ui.Frame();
  for (int i = 1; i <= 10; ++i) {
    Input::FeedPointer(PointerEvent::Type::Move, {kRow0GoX, kRow0GoY - 20.f * i});
    ui.Frame();
  }
  float released = content->anchoredPosition().y;
  EXPECT_NEAR(released - y0, 400 - 20, 30);  // 200 px = 400 units, less the drag threshold
  Input::FeedPointer(PointerEvent::Type::Up, {kRow0GoX, kRow0GoY - 200.f});
  ui.Frames(120);
  float settled = content->anchoredPosition().y;
  EXPECT_GT(settled, released + 20);  // inertia carried it on
  EXPECT_LE(settled - y0, 824 + 1);   // never past the end once settled
  EXPECT_EQ(clicks, 0);               // a drag is no tap
  EXPECT_LT(scroll->verticalNormalizedPosition(), 0.6f);
  EXPECT_FALSE(IsGold(ui.At(kClippedX, kClippedY)));
  // Dragging far beyond the end stretches elastically and springs back.
  Input::FeedPointer(PointerEvent::Type::Down, {270, 760});
  ui.Frame();
  for (int i = 1; i <= 20; ++i) {
    Input::FeedPointer(PointerEvent::Type::Move, {270, 760 - 30.f * i});
    ui.Frame();
  }
  EXPECT_GT(content->anchoredPosition().y - y0, 824.f);
  Input::FeedPointer(PointerEvent::Type::Up, {270, 160});
  ui.Frames(180);
  EXPECT_NEAR(content->anchoredPosition().y - y0, 824.f, 2.f);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.f, 0.01f);
}

}  // namespace
}  // namespace engine
