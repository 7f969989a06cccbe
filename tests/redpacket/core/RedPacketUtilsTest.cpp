// Money texts, tickets, the head-up window test and the small display
// components: canvas fix, sub-canvas, circle mesh, delayed close, rotation.
#include <gtest/gtest.h>
#include "WidgetFixture.h"
#include "platform/assets/Instantiate.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "redpacket/core/CGBase.h"
#include "redpacket/core/RedPacketCanvasFix.h"
#include "redpacket/core/RedPacketChangeSubCanvas.h"
#include "redpacket/core/RedPacketCircleImage.h"
#include "redpacket/core/RedPacketDelayCloseBtn.h"
#include "redpacket/core/RedPacketSelfRotate.h"
#include "redpacket/core/RedPacketUtils.h"

namespace {
namespace rp = quvi::cashRedPacket;
using redpacket_test::WidgetTest;

struct MoneyCase {
  // Each amount goes through both formatters. For 5 they differ, 5 against 5.0, while for 12 both
  // drop the decimals.
  double money;
  const char* show;
  const char* show2;
};

TEST(RedPacketUtils, MoneyTextsFollowTheWholeAndHundredthsRules) {
  // Whole amounts lose their decimals (GetMoneySHow2 only above 10); the
  // hundredths digit decides between two decimals and one, in double
  // precision, so 1.1 (110.00000000000001 times 100) shows two decimals.
  const MoneyCase cases[] = {
      {0, "0", "0.0"},          {5, "5", "5.0"},         {10, "10", "10.0"},   {12, "12", "12"},
      {1.25, "1.25", "1.25"},   {1.5, "1.5", "1.5"},     {0.05, "0.05", "0.05"}, {1.1, "1.10", "1.10"},
      {10.5, "10.5", "10.5"},   {12.5, "12.5", "12.5"},  {0.3, "0.3", "0.3"}, {100, "100", "100"},
      {0.7, "0.7", "0.7"},    {2.6, "2.6", "2.6"},   {0.01, "0.01", "0.01"},
  };
  // For example, 1.25 times 100 is 125, whose last digit 5 asks for two decimals, while 1.5 gives
  // 150 and needs only one.
  for (const MoneyCase& c : cases) {
    EXPECT_EQ(rp::RedPacketUtils::GetMoneySHow(c.money), c.show) << c.money;
    EXPECT_EQ(rp::RedPacketUtils::GetMoneySHow2(c.money), c.show2) << c.money;
  }
  // NaN must come out as a plain zero, not as the text a number formatter would print for it.
  EXPECT_EQ(rp::RedPacketUtils::GetMoneySHow(std::nan("")), "0");
}

TEST(RedPacketUtils, TicketsBecomeMoneyInSinglePrecision) {
  // The quotient is taken in float and only then widened. Dividing in double would differ in the
  // low digits, and this exact comparison would notice.
  EXPECT_EQ(rp::RedPacketUtils::ChangeTicketToMoney(12345), static_cast<double>(12345.0f / 10000.0f));
  EXPECT_EQ(rp::RedPacketUtils::ChangeTicketToMoney(0), 0.0);
  EXPECT_EQ(rp::RedPacketUtils::ChangeTicketToMoney(10000), 1.0);
}

TEST(RedPacketUtils, CanvasFixMatchesHeightOnSquatScreens) {
  // The ratio of height to width decides: 1440 / 1080 is about 1.33 and matches height, while 1920
  // / 1080 is about 1.78 and matches width. A width of 0 gives 0.
  EXPECT_EQ(rp::RedPacketCanvasFix::MatchFor(1080, 1440), 1.f);
  EXPECT_EQ(rp::RedPacketCanvasFix::MatchFor(1080, 1920), 0.f);
  EXPECT_EQ(rp::RedPacketCanvasFix::MatchFor(0, 1920), 0.f);
}

TEST_F(WidgetTest, BackTopWindowDependsOnTheStrategysHeadUpWindow) {
  std::string asked;
  int above = 0;
  // The hook notes which window was asked about and returns the number of layers above it that the
  // test has chosen.
  rp::RedPacketWidgetEnv::Instance().layerAboveCount = [&](const std::string& w) {
    asked = w;
    return above;
  };
  const std::pair<const char*, const char*> windows[] = {{"B", "Red2AutoWindow"}, {"C", "Red3AutoWindow"},
                                                         {"D", "Red4AutoWindow"}};
  for (auto [letter, window] : windows) {
    rp::CGBase::UserStrategy(letter);
    above = 0;
    EXPECT_TRUE(rp::RedPacketUtils::IsBackTopWindow()) << letter;
    EXPECT_EQ(asked, window);
    // Two layers above the head-up window mean it is not on top. Zero layers and the -1 of a
    // window that is not open both count as on top.
    above = 2;
    EXPECT_FALSE(rp::RedPacketUtils::IsBackTopWindow()) << letter;
    above = -1;  // not open
    EXPECT_TRUE(rp::RedPacketUtils::IsBackTopWindow()) << letter;
  }
  // The count is still -1 from the last pass above, which gave true for B, C and D, so false here
  // comes from the letter alone.
  for (const char* letter : {"E", "F", "A"}) {
    rp::CGBase::UserStrategy(letter);
    EXPECT_FALSE(rp::RedPacketUtils::IsBackTopWindow()) << letter;
  }
}

TEST_F(WidgetTest, SubCanvasDrawsTenAboveItsWindowAfterTheFirstFrame) {
  auto window = engine::GameObject::Create("Window", ui().canvasObject.get());
  auto* windowCanvas = window->AddComponent<engine::Canvas>();
  windowCanvas->overrideSorting = true;
  // The sub-canvas must end up 10 above this value, which gives the 17 checked below.
  windowCanvas->sortingOrder = 7;
  auto sub = engine::GameObject::Create("Sub", window.get());
  auto* change = sub->AddComponent<rp::RedPacketChangeSubCanvas>();
  // The canvas must exist as soon as the component is added, but its sorting order is checked only
  // after frames have run.
  ASSERT_TRUE(change->canvas);
  EXPECT_TRUE(change->canvas->overrideSorting);
  ui().Frames(3);
  EXPECT_EQ(change->canvas->sortingOrder, 17);
  // The canvas found must be the window's, not the one on the sub object itself.
  EXPECT_EQ(change->Topcanvas.get(), windowCanvas);
}

struct CircleCase {
  float fill;
  int segments;
  bool topRect;
  // The count includes the centre, so the half disc's 15 arc vertices make 16. Its 14 triangles
  // are the gaps between neighbouring arc vertices.
  size_t vertices;
  size_t triangles;
};

TEST_F(WidgetTest, CircleMeshHasTheArcTheSliceAndTheTopSquare) {
  const CircleCase cases[] = {
      {0.5f, 30, false, 16, 14},  // open half disc: 15 arc vertices, no closing triangle
      {1.f, 30, false, 31, 30},   // full disc: 29 fans and the closing one
      {1.f, 30, true, 19, 18},    // 16 arc vertices plus the square's two corners
      {0.f, 30, false, 0, 0},
  };
  for (const CircleCase& c : cases) {
    auto go = engine::GameObject::Create("Circle", ui().canvasObject.get());
    go->transform()->SetSizeDelta({200, 200});
    auto* image = go->AddComponent<engine::Image>();
    image->SetSprite("circle");
    auto* circle = go->AddComponent<rp::RedPacketCircleImage>();
    circle->fillPercent = c.fill;
    circle->segements = c.segments;
    circle->IsTopRect = c.topRect;
    // The fill, segment and square settings are plain fields, so the image is marked dirty for the
    // next frame to build the mesh with them.
    image->SetVerticesDirty();
    ui().Frame();
    EXPECT_EQ(image->mesh().vertices.size(), c.vertices) << c.fill << " " << c.topRect;
    // Three indices make a triangle, so the full disc's 30 triangles need 90.
    EXPECT_EQ(image->mesh().indices.size(), c.triangles * 3) << c.fill << " " << c.topRect;
    // An empty fill has no vertices, so nothing may be indexed for it.
    if (c.vertices > 1) {
      // The first arc vertex sits on the right edge at the radius (width / 2).
      EXPECT_NEAR(image->mesh().vertices[1].position.x - image->mesh().vertices[0].position.x, 100, 0.01);
    }
    engine::DestroyImmediate(go.get());
  }
}

TEST_F(WidgetTest, DelayedCloseCountsThreeTwoOneThenShowsTheButton) {
  auto root = engine::GameObject::Create("Close", ui().canvasObject.get());
  auto all = engine::GameObject::Create("All", root.get());
  auto num = engine::GameObject::Create("Num", all.get());
  auto* text = num->AddComponent<engine::Text>();
  auto btn = engine::GameObject::Create("Btn", all.get());
  auto* button = btn->AddComponent<engine::Button>();
  // The root is switched off while the component is added and its references are set, so that
  // activation finds them in place. The count of 3 is already showing right after SetActive(true).
  root->SetActive(false);
  auto* delay = root->AddComponent<rp::RedPacketDelayCloseBtn>();
  delay->allCloseObj = all;
  delay->numCount = engine::Ref<engine::Text>(text);
  delay->closeBtn = engine::Ref<engine::Button>(button);
  root->SetActive(true);
  EXPECT_EQ(text->text(), "3");
  EXPECT_TRUE(num->activeSelf());
  EXPECT_FALSE(btn->activeSelf());
  // The extra 0.05 s puts each check just past a full second, at 1.05, 2.05 and 3.05 s, and not on
  // the change itself.
  Run(1.05);
  EXPECT_EQ(text->text(), "2");
  Run(1.0);
  EXPECT_EQ(text->text(), "1");
  EXPECT_FALSE(btn->activeSelf());
  Run(1.0);
  EXPECT_TRUE(btn->activeSelf());
  EXPECT_FALSE(num->activeSelf());

  delay->StartCount(3);
  EXPECT_FALSE(btn->activeSelf());
  delay->ShowClose();  // during the count: at once
  EXPECT_TRUE(btn->activeSelf());
  // Runs past the end of the interrupted count, to show that no leftover step hides the button
  // again.
  Run(3.5);
  EXPECT_TRUE(btn->activeSelf());

  int first = 0, second = 0;
  delay->AddCloseAction([&] { ++first; });
  delay->AddCloseAction([&] { ++second; });
  button->onClick.Invoke();
  // A later close action replaces the earlier one, so one click runs only the second.
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(WidgetTest, SelfRotateTurnsClockwiseAndWrapsPastAFullTurn) {
  auto go = engine::GameObject::Create("Spin", ui().canvasObject.get());
  auto* spin = go->AddComponent<rp::RedPacketSelfRotate>();
  spin->rotateSpeed = 360;
  Run(0.5);
  // At a speed of 360, half a second should turn about -180. The limit of -150 leaves room for
  // uneven frames, and the negative sign is the clockwise direction.
  EXPECT_LT(spin->rotateCount, -150);
  EXPECT_LT(go->transform()->localRotation(), 0);
  Run(1.0);
  // One and a half seconds would add up to about -540 without the wrap, so staying at or above
  // -360 shows that the count was brought back.
  EXPECT_GE(spin->rotateCount, -360);
}

}  // namespace

namespace {
// The red-packet layouts build with their components (registered in this layer).
using redpacket_test::WidgetTest;
TEST_F(WidgetTest, RedPacketLayoutsLoad) {
  for (const char* path : {"UI/Red2TipsWindow", "UI/DesktopCaptchaDialog", "UI/DesktopWeChatAuth",
                           "Prefabs/RedPacketTipsManager", "Prefabs/RedPacketRedMoveManager",
                           "Prefabs/RedPacketImageManager", "Prefabs/DesktopAndroidToast"}) {
    std::string err;
    // No parent is given, so each layout must build by itself; err carries the reason into the
    // failure message.
    engine::Ref<engine::GameObject> go = engine::Instantiate(path, nullptr, &err);
    EXPECT_TRUE(go) << path << ": " << err;
    // Each layout is removed at once, so the next one loads without it.
    if (go) engine::DestroyImmediate(go.get());
  }
}
}  // namespace
