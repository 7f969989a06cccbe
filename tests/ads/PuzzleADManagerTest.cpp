/*
 * Tests the puzzle front end on top of the gateway and a fake network, then the native slot
 * geometry, the splash on return to the foreground, and the gateway's own scene object. The
 * fixture wires the tips presenter, reward hook and network check to its own fields. A typical
 * test sets a readiness flag on net, asks for an ad, and ends it through the captured listener.
 * The plain TEST cases install their own environment and take it down themselves.
 */
#include "ads/PuzzleADManager.h"

#include <gtest/gtest.h>

#include <thread>

#include "FakeAdAdapter.h"
#include "FakeAdEnvironment.h"
#include "ads/AdManager.h"
#include "ads/DesktopApplicationState.h"
#include "ads/NativeADSizeCalc.h"
#include "ads/ReenterAd.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/GameObject.h"

namespace ads::test {
namespace {

class PuzzleADManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    env = std::make_shared<FakeAdEnvironment>();
    AdEnvironment::Install(env);
    net = RegisterFake("AAdAdapter");
    AdManager::ResetInstanceForTest();
    PuzzleADManager::ResetInstanceForTest();
    AdConfig c = Config("a");
    // Config() sets no image slot, and the image interstitial test needs one.
    c.imageInterstitialID = "a-image";
    AdManager::Instance().InitAd({c}, nullptr);
    PuzzleADManager& p = PuzzleADManager::Instance();
    // The three hooks capture this, which is why TearDown resets the manager before the fixture is
    // destroyed.
    p.SetTipsPresenter([this](const std::string& t) { tips.push_back(t); });
    p.SetRewardShownHook([this] { order.push_back("mlp_red_rv_show"); });
    p.SetNetworkCheck([this] { return online; });
  }
  void TearDown() override {
    PuzzleADManager::ResetInstanceForTest();
    AdManager::ResetInstanceForTest();
    ReenterAd::ResetInstanceForTest();
    AdAdapterRegistry::ResetOverrides();
    AdEnvironment::Install(nullptr);
  }

  std::shared_ptr<FakeAdEnvironment> env;
  std::shared_ptr<FakeNetwork> net;
  std::vector<std::string> tips, order;
  // Read by the network check on each call, so a test can go offline between two requests.
  bool online = true;
};

// A close runs the game's callback first, then the reward-shown hook, and last the price callback
// with the AdInfo that the network passed.
TEST_F(PuzzleADManagerTest, ReadyVideoRunsCallbackFunnelThenPrice) {
  net->rewardReady = true;
  PuzzleADManager& p = PuzzleADManager::Instance();
  ASSERT_TRUE(p.ShowRewardVideoBase(
      "Hammer", [&] { order.push_back("callback"); },
      [&](const AdInfo* info) { order.push_back(info ? "price " + info->ad_source_id : "price none"); }, true));
  EXPECT_EQ(env->Count("CanShowReward"), 1);  // the check is reported
  AdInfo info(5, 0.005, "src");
  net->lastListener->onClose("c", &info);
  EXPECT_EQ(order, (std::vector<std::string>{"callback", "mlp_red_rv_show", "price src"}));
}

TEST_F(PuzzleADManagerTest, DismissedVideoCallsBackNothing) {
  net->rewardReady = true;
  ASSERT_TRUE(PuzzleADManager::Instance().ShowRewardVideo("Reset", [&] { order.push_back("callback"); }, true));
  net->lastListener->onDissmiss("c");
  EXPECT_TRUE(order.empty());
  EXPECT_FALSE(AdManager::Instance().IsShowReward());
}

TEST_F(PuzzleADManagerTest, TipsUntilTheRestartTip) {
  PuzzleADManager& p = PuzzleADManager::Instance();
  std::vector<std::string> expected;
  // Six requests fail in a row. Attempts 1, 3 and 4 give the not-ready tip, attempt 2 is offline
  // and gives the no-network tip, and attempts 5 and 6 give the restart tip.
  for (int i = 1; i <= 6; ++i) {
    online = i != 2;
    EXPECT_FALSE(p.ShowRewardVideo("Hammer", [] {}, true));
    expected.push_back(i >= 5 ? PuzzleADManager::kTipRestart
                              : online ? PuzzleADManager::kTipNotReady : PuzzleADManager::kTipNoNetwork);
  }
  EXPECT_EQ(tips, expected);
  EXPECT_EQ(p.failedShowCount(), 6);

  // No tip asked: the count stays; a served request starts it again.
  EXPECT_FALSE(p.ShowRewardVideo("Hammer", [] {}, false));
  EXPECT_EQ(p.failedShowCount(), 6);
  net->rewardReady = true;
  EXPECT_TRUE(p.ShowRewardVideo("Hammer", [] {}, true));
  // The count is back to 0 as soon as the show is accepted, with no close needed.
  EXPECT_EQ(p.failedShowCount(), 0);
}

TEST_F(PuzzleADManagerTest, ConfiguredTipCount) {
  PuzzleADManager& p = PuzzleADManager::Instance();
  // The source gives the number of the failure that first brings the restart tip: with 2, the
  // second failure already does, where the default waits for the fifth.
  p.SetTipsCountSource([] { return 2; });
  p.ShowRewardVideo("x", [] {}, true);
  p.ShowRewardVideo("x", [] {}, true);
  EXPECT_EQ(tips, (std::vector<std::string>{PuzzleADManager::kTipNotReady, PuzzleADManager::kTipRestart}));
}

TEST_F(PuzzleADManagerTest, InterstitialsOnlyWhenReadyAndWithoutTips) {
  PuzzleADManager& p = PuzzleADManager::Instance();
  // Nothing is ready yet, so both requests are refused, and unlike a reward request they leave no
  // tip.
  EXPECT_FALSE(p.ShowInterstitialVideo("LevelUp", [] {}));
  EXPECT_FALSE(p.ShowImageInterstitialVideo("Lose", [] {}));
  EXPECT_TRUE(tips.empty());
  net->interstitialReady = net->imageReady = true;
  int closed = 0;
  EXPECT_TRUE(p.ShowInterstitialVideo("LevelUp", [&] { ++closed; }));
  // A close without AdInfo still runs the callback.
  net->lastListener->onClose("c", nullptr);
  EXPECT_TRUE(p.ShowImageInterstitialVideo("Lose", [&] { ++closed; }));
  EXPECT_EQ(net->lastPosition, "Lose");
  net->lastListener->onClose("c", nullptr);
  EXPECT_EQ(closed, 2);
  // Each kind keeps its own stored counter. The refused requests above are not counted, so one
  // accepted show leaves each at 1.
  EXPECT_EQ(env->ints["InterstitialShowCount"], 1);
  EXPECT_EQ(env->ints["ImageInterstitialShowCount"], 1);
}

TEST(NativeADSizeCalc, CanvasMatchAndSizes) {
  struct Case {
    int w, h;
    float match;
  };
  // The choice turns on height over width. A ratio of 1350/1000 = 1.35 still matches width (0),
  // while 1349/1000 = 1.349 matches height (1); 1080x1350 is only 1.25 and so matches height as
  // well.
  for (Case c : {Case{1080, 1920, 0}, Case{1080, 1350, 1}, Case{1000, 1350, 0}, Case{1000, 1349, 1}})
    EXPECT_EQ(NativeADSizeCalc::MatchWidthOrHeight(c.w, c.h), c.match) << c.w << "x" << c.h;
  // The reference canvas is 1080x1920. Matching width gives 540/1080 = 0.5, and matching height
  // gives 1350/1920.
  EXPECT_FLOAT_EQ(NativeADSizeCalc::ScaleFactor(540, 960, 0), 0.5f);
  EXPECT_FLOAT_EQ(NativeADSizeCalc::ScaleFactor(1080, 1350, 1), 1350.f / 1920.f);

  auto env = std::make_shared<FakeAdEnvironment>();
  AdEnvironment::Install(env);
  NativeADSizeCalc& calc = NativeADSizeCalc::Instance();
  // Slot sizes are in canvas units and the results in pixels: 600 x 1.5 = 900 wide and 300 x 1.5 =
  // 450 high. The screen position is the slot's centre, hence the half sizes subtracted below.
  calc.SetGeometrySource([] {
    NativeSlotGeometry g;
    g.slotWidth = 600;
    g.slotHeight = 300;
    g.scaleFactor = 1.5f;
    g.screenX = 540;
    g.screenY = 960;
    return g;
  });
  EXPECT_EQ(calc.GetNaiveWidth(), 900);
  EXPECT_EQ(calc.GetNativeHeight(), 450);
  EXPECT_EQ(calc.GetNativeLeft(), 90);  // 1080 - 540 - 450
  EXPECT_EQ(calc.GetNativeTop(), 735);  // 1920 - 960 - 225
  // A width passed in is taken as pixels: half of 901 is 450.5, and the 89.5 left over is cut to
  // 89.
  EXPECT_EQ(calc.GetNativeLeft(901), 89);
  // A float argument is in canvas units and is scaled: 10 x 1.5 = 15.
  EXPECT_EQ(calc.GetNaiveWidth(10.f), 15);
  calc.SetGeometrySource(nullptr);
  AdEnvironment::Install(nullptr);
}

TEST(ReenterAd, ForegroundNoticeFromAnotherThreadShowsASplashOnTheMainThread) {
  auto env = std::make_shared<FakeAdEnvironment>();
  AdEnvironment::Install(env);
  auto net = RegisterFake("AAdAdapter");
  AdManager::ResetInstanceForTest();
  ReenterAd::ResetInstanceForTest();
  AdConfig c = Config("a");
  c.enableSplash = true;
  AdManager::Instance().InitAd({c}, nullptr);
  engine::FrameLoop::Step();
  ASSERT_EQ(net->CountOf("showSplash"), 1);
  DesktopApplicationState& app = DesktopApplicationState::Instance();
  ASSERT_TRUE(app.hasListener());
  // Empties the queue so that the Drain counts below cover only the foreground notices.
  env->Drain();

  // The window comes back: the notice arrives on its own thread and only queues.
  env->nowMillis += 4 * 60 * 1000;
  // The clock now stands four minutes on, past the three-minute gap, so this return may show a
  // splash.
  app.OnFocusChanged(false);
  app.OnFocusChanged(true);
  // Without this wait, the unchanged splash count below could pass merely because the notice had
  // not arrived yet.
  app.WaitForNotice();
  EXPECT_EQ(net->CountOf("showSplash"), 1);
  EXPECT_EQ(env->Drain(), 1u);
  EXPECT_EQ(net->CountOf("showSplash"), 2);

  // Focus regained without having been lost: no notice. Back again within three
  // minutes: no second splash.
  app.OnFocusChanged(true);
  app.WaitForNotice();
  EXPECT_EQ(env->Drain(), 0u);
  // Only one minute has passed since the second splash. Leaving and returning goes through the
  // pause calls this time instead of focus.
  env->nowMillis += 60 * 1000;
  app.OnPaused(true);
  app.OnPaused(false);
  app.WaitForNotice();
  env->Drain();
  EXPECT_EQ(net->CountOf("showSplash"), 2);

  AdManager::ResetInstanceForTest();
  ReenterAd::ResetInstanceForTest();
  AdAdapterRegistry::ResetOverrides();
  AdEnvironment::Install(nullptr);
}

}  // namespace
}  // namespace ads::test

namespace ads::test {
namespace {

// The gateway installs itself as the source of the analytics flags, so a change in its showing
// state is seen through the interface pointer at once.
TEST_F(PuzzleADManagerTest, GatewayTellsAnalyticsWhatIsShowing) {
  const analytics::IAdShowingFlags* flags = analytics::IAdShowingFlags::Installed();
  ASSERT_EQ(flags, &AdManager::Instance());
  net->rewardReady = true;
  PuzzleADManager::Instance().ShowRewardVideo("Hammer", [] {}, false);
  EXPECT_TRUE(flags->isShowReward());
  net->lastListener->onClose("c", nullptr);
  EXPECT_FALSE(flags->isShowReward());
  // The reset also withdraws the installed pointer, so analytics is not left holding a destroyed
  // gateway. The local flags pointer must not be used after this.
  AdManager::ResetInstanceForTest();
  EXPECT_EQ(analytics::IAdShowingFlags::Installed(), nullptr);
}

}  // namespace
}  // namespace ads::test

namespace ads::test {
namespace {

TEST_F(PuzzleADManagerTest, GatewayLivesOnOnePersistentObjectAndPreloadsOnItsFrames) {
  AdManager& gateway = AdManager::Instance();
  engine::GameObject* object = engine::GameObject::Find("AdManager");
  ASSERT_NE(object, nullptr);
  EXPECT_TRUE(object->persistent());
  EXPECT_EQ(object->GetComponent<AdManager>(), &gateway);
  EXPECT_EQ(&AdManager::Instance(), &gateway);
  // Taken as a baseline, since initialisation may already have preloaded.
  int before = net->CountOf("preloadReward");
  // 300 frames at 60 a second make 5 s, which passes the 4 s mark once and stops short of 8 s, so
  // exactly one more preload is expected.
  engine::FrameLoop::Run(60 * 5);  // the default interval is 4 s
  EXPECT_EQ(net->CountOf("preloadReward"), before + 1);
}

}  // namespace
}  // namespace ads::test

#include "platform/core/Paths.h"
#include "platform/core/Screen.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"

namespace ads::test {
namespace {

TEST(NativeADSizeCalcLayout, SlotFromItsLayoutFollowsTheScreen) {
  struct Case {
    int w, h;
    float match;
    int width, height, left;
  };
  // 960x540 units: at 540x960 the canvas matches width (scale 0.5); at 1080x1350
  // it matches height (scale 1350/1920).
  for (Case c : {Case{540, 960, 0, 480, 270, 30}, Case{1080, 1350, 1, 675, 379, 203}}) {
    auto env = std::make_shared<FakeAdEnvironment>();
    env->screenWidth = c.w;
    env->screenHeight = c.h;
    AdEnvironment::Install(env);
    // Screen size and data directory are set before Init, which builds the slot from its layout
    // for this screen.
    engine::Screen::SetSize(c.w, c.h);
    engine::Paths::SetDataDir(TEST_DATA_DIR);
    NativeADSizeCalc::Init();
    NativeADSizeCalc& calc = NativeADSizeCalc::Instance();
    ASSERT_NE(calc.gameObject(), nullptr) << "the slot comes from its layout";
    EXPECT_TRUE(calc.gameObject()->persistent());
    ASSERT_TRUE(calc.adRect);
    ASSERT_TRUE(calc.canvasScaler);
    EXPECT_EQ(calc.canvasScaler->matchWidthOrHeight, c.match);
    // The canvas match is already right after Init; the pixel sizes are read after one frame has
    // run.
    engine::FrameLoop::Step();
    EXPECT_EQ(calc.GetNaiveWidth(), c.width) << c.w << "x" << c.h;
    EXPECT_EQ(calc.GetNativeHeight(), c.height) << c.w << "x" << c.h;
    EXPECT_EQ(calc.GetNativeLeft(), c.left) << c.w << "x" << c.h;
    // The slot object is persistent, so it is destroyed at once to let the next case build its
    // own.
    engine::DestroyImmediate(calc.gameObject());
    AdEnvironment::Install(nullptr);
  }
}

}  // namespace
}  // namespace ads::test
