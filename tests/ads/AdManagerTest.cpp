/*
 * Tests AdManager against a fake ad network and a fake environment, without real ads. The fake
 * network records each call and keeps the last show listener, so a test plays the network by
 * firing that listener's callbacks. The environment records events, counters and stored strings,
 * and supplies the clock and screen size. The cases cover show and close order, failures,
 * readiness counts, preload timers, splash limits, stored configuration and native ad placement.
 */
#include "ads/AdManager.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "FakeAdAdapter.h"
#include "FakeAdEnvironment.h"
#include "ads/AdConfigJson.h"
#include "framework/config/DefaultGameConfig.h"
#include "platform/core/FrameLoop.h"
#include "ads/NativeADSizeCalc.h"
#include "ads/DesktopApplicationState.h"
#include "ads/ReenterAd.h"
#include "platform/android/AndroidPluginRegistry.h"

namespace ads::test {
namespace {

using TestGameConfig = framework::DefaultGameConfig;

// Each test gets a new manager, network and environment. Init is a separate step, so a test can
// change the configuration or call the manager before initialisation.
class AdManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    env = std::make_shared<FakeAdEnvironment>();
    AdEnvironment::Install(env);
    net = RegisterFake("AAdAdapter");
    config = std::make_shared<TestGameConfig>();
  }
  void TearDown() override {
    // Adapter overrides, the ReenterAd instance and the installed environment are global and would
    // otherwise leak into the next test.
    AdAdapterRegistry::ResetOverrides();
    ReenterAd::ResetInstanceForTest();
    AdEnvironment::Install(nullptr);
  }
  void Init(AdConfig c = Config("a")) { gw.InitAd({c}, config.get()); }

  std::shared_ptr<FakeAdEnvironment> env;
  std::shared_ptr<FakeNetwork> net;
  std::shared_ptr<TestGameConfig> config;
  AdManager gw;
  std::vector<std::string> order;
};

// The hook runs last, after both the caller's listener and the rule handler, and the show flag
// falls only when the chain is done.
TEST_F(AdManagerTest, RewardCloseChainRunsCallerThenRulesThenHook) {
  Init();
  net->rewardReady = true;
  gw.SetRewardCloseAction([&] { order.push_back("hook"); });
  env->onRuleHandler = [&](const AdInfo* info) {
    order.push_back("rules");
    ASSERT_NE(info, nullptr);
    EXPECT_DOUBLE_EQ(info->price, 0.02);
  };
  auto l = std::make_shared<AdShowListener>();
  l->onCloseListener = [&](const std::string& code, const AdInfo*) {
    order.push_back("caller:" + code);
    EXPECT_TRUE(gw.IsShowReward());  // the caller runs before the gateway's own close work
  };
  gw.ShowRewardBasedVideoWithKey(l, "GamePassServerCtrl");
  EXPECT_TRUE(gw.IsShowReward());
  EXPECT_EQ(net->lastPosition, "GamePassServerCtrl");
  EXPECT_EQ(env->Count("RewardVideo_ReqeustShow"), 1);
  EXPECT_EQ(env->ints["RewardShowCount"], 1);

  AdInfo info(20, 0.02, "src");
  // Plays the network's report of a watched video. The second value of info is the price, which
  // the rule handler above expects as 0.02.
  net->lastListener->onClose("code1", &info);
  EXPECT_EQ(order, (std::vector<std::string>{"caller:code1", "rules", "hook"}));
  EXPECT_FALSE(gw.IsShowReward());
}

// A dismissal reaches only the caller: no rule handler and no close hook, but the show flag is
// still cleared.
TEST_F(AdManagerTest, DismissedVideoSkipsRulesAndCloseHook) {
  Init();
  net->rewardReady = true;
  gw.SetRewardCloseAction([&] { order.push_back("hook"); });
  auto l = std::make_shared<AdShowListener>();
  l->onDissmissListener = [&](const std::string&) { order.push_back("caller dismiss"); };
  gw.ShowRewardBasedVideoWithKey(l, "p");
  net->lastListener->onDissmiss("c");
  EXPECT_EQ(order, std::vector<std::string>{"caller dismiss"});
  EXPECT_TRUE(env->ruleHandlerCalls.empty());
  EXPECT_FALSE(gw.IsShowReward());
}

// Both the caller and the rule handler throw, yet nothing may escape into the network's callback,
// and the preload and the flag reset must still happen.
TEST_F(AdManagerTest, FailuresInTheCloseChainAreContained) {
  Init();
  net->rewardReady = true;
  config->preloadAdAfterClose = true;
  gw.SetRewardCloseAction([&] { order.push_back("hook"); });
  env->onRuleHandler = [&](const AdInfo*) { throw std::runtime_error("rules broke"); };
  auto l = std::make_shared<AdShowListener>();
  l->onCloseListener = [&](const std::string&, const AdInfo*) { throw std::runtime_error("caller broke"); };
  gw.ShowRewardBasedVideoWithKey(l, "p");
  // Init has already preloaded, so the test compares against a baseline instead of a fixed count.
  int preloadsBefore = net->CountOf("preloadReward");
  EXPECT_NO_THROW(net->lastListener->onClose("c", nullptr));
  EXPECT_TRUE(order.empty());  // a failing rule handler skips the close hook
  EXPECT_EQ(net->CountOf("preloadReward"), preloadsBefore + 1);
  EXPECT_FALSE(gw.IsShowReward());
}

// A show that cannot be served must answer through onErrorListener within the call itself;
// otherwise the caller would wait for a close that never comes.
TEST_F(AdManagerTest, UnservableShowAnswersTheCallerAndClearsTheFlag) {
  Init();  // nothing ready
  std::string error;
  auto l = std::make_shared<AdShowListener>();
  l->onErrorListener = [&](const std::string&, const std::string& m) { error = m; };
  gw.ShowRewardBasedVideoWithKey(l, "p");
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(gw.IsShowReward());
  EXPECT_EQ(env->ints["RewardShowCount"], 1);  // counts requests, served or not

  // Cleared so that the second check proves the interstitial's own error, not the one left by the
  // rewarded video.
  error.clear();
  auto li = std::make_shared<AdShowListener>();
  li->onErrorListener = [&](const std::string&, const std::string& m) { error = m; };
  gw.ShowInterstitialWithKey(li, "p");
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(gw.IsShowInterstitial());
}

// Here the show is accepted first and fails later, so the error arrives through the listener given
// to the network.
TEST_F(AdManagerTest, NetworkErrorDuringShowClearsTheFlag) {
  Init();
  net->interstitialReady = true;
  int errors = 0;
  auto l = std::make_shared<AdShowListener>();
  l->onErrorListener = [&](const std::string&, const std::string&) { ++errors; };
  gw.ShowInterstitialWithKey(l, "p");
  EXPECT_TRUE(gw.IsShowInterstitial());
  net->lastListener->onError("c", "render failed");
  EXPECT_EQ(errors, 1);
  EXPECT_FALSE(gw.IsShowInterstitial());
}

// An exception thrown by the adapter becomes an error callback that carries the exception's text,
// one for each show.
TEST_F(AdManagerTest, AdapterExceptionIsCaughtAndAnswered) {
  Init();
  net->rewardReady = net->interstitialReady = net->imageReady = true;
  net->throwOnShow = true;
  AdConfig c = Config("a");
  int errors = 0;
  auto make = [&] {
    auto l = std::make_shared<AdShowListener>();
    l->onErrorListener = [&](const std::string&, const std::string& m) {
      ++errors;
      EXPECT_NE(m.find("adapter broke"), std::string::npos);
    };
    return l;
  };
  EXPECT_NO_THROW(gw.ShowRewardBasedVideoWithKey(make(), "p"));
  EXPECT_NO_THROW(gw.ShowInterstitialWithKey(make(), "p"));
  EXPECT_EQ(errors, 2);
  EXPECT_FALSE(gw.IsShowReward());
  EXPECT_FALSE(gw.IsShowInterstitial());
}

// InitAd is not called here. Checks then answer false and send no event, even when tracking is
// asked for.
TEST_F(AdManagerTest, WithoutAStrategyChecksAreFalseAndShowsAreAnswered) {
  EXPECT_FALSE(gw.canShowRewardAd(true));
  EXPECT_FALSE(gw.canShowInterstitialAd());
  EXPECT_FALSE(gw.canShowHighRewardAdPrice(1, true));
  EXPECT_TRUE(env->events.empty());
  bool answered = false;
  auto l = std::make_shared<AdShowListener>();
  l->onErrorListener = [&](const std::string&, const std::string&) { answered = true; };
  gw.ShowRewardBasedVideoWithKey(l, "p");
  EXPECT_TRUE(answered);
  EXPECT_FALSE(gw.IsShowReward());
}

// Each step runs one check and compares the event it sends. A run counts checks in a row with the
// same result, and numCount is the length of the run so far.
TEST_F(AdManagerTest, ReadinessRunCountsAndEvents) {
  Init();
  struct Step {
    std::function<bool()> check;
    bool ready;
    const char* event;
    const char* count;  // nullptr: no event
  };
  auto reward = [&] { return gw.canShowRewardAd(true); };
  auto rewardQuiet = [&] { return gw.canShowRewardAd(false); };
  auto inter = [&] { return gw.canShowInterstitialAd(); };
  auto image = [&] { return gw.canShowImageInterstitialAd(); };
  std::vector<Step> steps{
      {reward, false, "CanShowReward", "1"},      {reward, false, "CanShowReward", "2"},
      {rewardQuiet, false, nullptr, nullptr},     {reward, false, "CanShowReward", "4"},
      {reward, true, "CanShowReward", "1"},       {inter, false, "CanShowInterstitial", "1"},
      {inter, false, "CanShowInterstitial", "2"}, {image, false, "CanShowImageInterstitial", "3"},
  };
  for (size_t i = 0; i < steps.size(); ++i) {
    // Only the rewarded video's readiness changes; the interstitial and image steps all expect
    // false.
    net->rewardReady = steps[i].ready;
    size_t before = env->events.size();
    EXPECT_EQ(steps[i].check(), steps[i].ready) << i;
    if (!steps[i].event) {
      EXPECT_EQ(env->events.size(), before) << i;
      continue;
    }
    ASSERT_EQ(env->events.size(), before + 1) << i;
    const Event& e = env->events.back();
    EXPECT_EQ(e.name, steps[i].event) << i;
    EXPECT_EQ(e.params->at("numCount"), steps[i].count) << i;
    // Parameters are sent as text, and the booleans are written with a capital letter.
    EXPECT_EQ(e.params->at("canShow"), steps[i].ready ? "True" : "False") << i;
  }
}

// With preloadBeforeCheck on, an untracked check leaves the network alone and a tracked one asks
// for exactly one preload.
TEST_F(AdManagerTest, PreloadBeforeCheckOnlyWhenTracked) {
  config->preloadBeforeCheck = true;
  Init();
  int before = net->CountOf("preloadReward");
  gw.canShowRewardAd(false);
  EXPECT_EQ(net->CountOf("preloadReward"), before);
  gw.canShowRewardAd(true);
  EXPECT_EQ(net->CountOf("preloadReward"), before + 1);
  gw.canShowHighInterstitialAdPrice(5, true);  // preloads a rewarded video
  EXPECT_EQ(net->CountOf("preloadReward"), before + 2);
}

// The first pass of both timers belongs to Init, so the counts are already 1 before any Tick.
TEST_F(AdManagerTest, PreloadTimersRunOnTheirInterval) {
  Init();
  EXPECT_EQ(net->CountOf("preloadInterstitial"), 1);
  EXPECT_EQ(net->CountOf("preloadReward"), 1);
  EXPECT_EQ(net->calls[1], "preloadInterstitial");  // interstitial timer first, right after init
  // 540 ticks make 9 s, which leaves about a second of room after the third pass and ends well
  // before a fourth at about 12 s.
  for (int i = 0; i < 60 * 9; ++i) gw.Tick(1.0 / 60);  // passes at 0, about 4 and about 8 s
  EXPECT_EQ(net->CountOf("preloadInterstitial"), 3);
  EXPECT_EQ(net->CountOf("preloadReward"), 3);
  EXPECT_EQ(gw.RunningTimers(), 2u);
}

// An interval of 0 means one pass and no repetition. Ten seconds of ticks would show a timer that
// was still running, and both are gone from the list.
TEST_F(AdManagerTest, ZeroIntervalPreloadsOnceAndEnds) {
  config->adLoadInterval = 0;
  Init();
  for (int i = 0; i < 600; ++i) gw.Tick(1.0 / 60);
  EXPECT_EQ(net->CountOf("preloadInterstitial"), 1);
  EXPECT_EQ(net->CountOf("preloadReward"), 1);
  EXPECT_EQ(gw.RunningTimers(), 0u);
}

// With the switch off a manual preload does nothing. It is turned on after Init, so the manager
// has to read the live configuration at the time of the call.
TEST_F(AdManagerTest, ManualPreloadNeedsTheSwitch) {
  Init();
  int before = net->CountOf("preloadReward");
  gw.preloadAd(false);
  EXPECT_EQ(net->CountOf("preloadReward"), before);
  config->openManualADLoad = true;
  gw.preloadADIngoreReady();
  EXPECT_EQ(net->CountOf("preloadReward"), before + 1);
}

// A banner asked for before there is a strategy is remembered as a wish and shown once by Init.
TEST_F(AdManagerTest, BannerWishedBeforeInitShowsOnInit) {
  gw.showBannerAd();
  EXPECT_TRUE(gw.NeedShowBanner());
  EXPECT_EQ(net->CountOf("showBanner"), 0);
  Init();
  EXPECT_EQ(net->CountOf("showBanner"), 1);
  gw.hideBanner();
  EXPECT_FALSE(gw.IsShowBanner());
  EXPECT_EQ(net->CountOf("hideBanner"), 1);
}

TEST_F(AdManagerTest, SplashAtMostEveryThreeMinutes) {
  AdConfig c = Config("a");
  c.enableSplash = true;
  c.enableReenterAd = false;
  Init(c);
  EXPECT_EQ(net->CountOf("showSplash"), 1);  // the start splash
  // Two minutes after the start splash is too early. The 61 s added below bring the gap to 181 s,
  // just past the limit of 180 s.
  env->nowMillis += 2 * 60 * 1000;
  gw.showSplash();
  EXPECT_EQ(net->CountOf("showSplash"), 1);
  env->nowMillis += 61 * 1000;
  gw.showSplash();
  EXPECT_EQ(net->CountOf("showSplash"), 2);
}

// Initialisation writes the first configuration to storage, where LoadStoredConfig finds it again,
// and prepares the splash for a return to the app.
TEST_F(AdManagerTest, InitStoresFirstConfigAndArmsReentrySplash) {
  AdConfig c = Config("a");
  c.enableSplash = true;
  Init(c);
  EXPECT_FALSE(ReenterAd::Instance().Registered());  // registers when its component starts
  // One frame lets the component start; the registration checked below depends on it.
  engine::FrameLoop::Step();
  auto stored = gw.LoadStoredConfig();
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->adID, "a");
  EXPECT_TRUE(ReenterAd::Instance().Registered());
  EXPECT_TRUE(DesktopApplicationState::Instance().hasListener());
}

// Without the Java class the listener for returning to the app cannot be set up, but neither Init
// nor the next frame may throw.
TEST_F(AdManagerTest, MissingAndroidApplicationLeavesSplashUnarmed) {
  engine::AndroidPluginRegistry::Remove(DesktopApplicationState::kJavaClass);
  AdConfig c = Config("a");
  c.enableSplash = true;
  EXPECT_NO_THROW(Init(c));
  EXPECT_NO_THROW(engine::FrameLoop::Step());
  EXPECT_FALSE(ReenterAd::Instance().Registered());
  EXPECT_EQ(net->CountOf("showSplash"), 1);  // the start splash still shows
  // Defines the class again for later tests, as TearDown does not restore it.
  DesktopApplicationState::DefinePluginClass();
}

// A strategy exists after an empty list, but there is no first configuration and nothing is
// written to storage.
TEST_F(AdManagerTest, EmptyListArmsNothing) {
  gw.InitAd({}, config.get());
  EXPECT_TRUE(gw.HasStrategy());
  EXPECT_FALSE(gw.FirstAdConfig());
  EXPECT_EQ(env->strings.count(AdManager::SAVE_CONFIG_NAME), 0u);
}

// Broken text, an array in place of an object and a number in place of the adID string all count
// as no stored configuration, not as an error.
TEST_F(AdManagerTest, UnreadableStoredConfigIsAbsent) {
  for (const char* text : {"", "{not json", "[1,2]", R"({"adID": 5})"}) {
    env->strings[AdManager::SAVE_CONFIG_NAME] = text;
    EXPECT_FALSE(gw.LoadStoredConfig()) << text;
  }
}

// Nothing is stored in this test, so the hook gets the built-in configuration, in the order splash
// id, app id, slot id, source id.
TEST_F(AdManagerTest, EarlySplashHookUsesCachedThenBuiltInConfig) {
  std::vector<std::string> got;
  gw.SetPreSplashAction([&](const std::string& s, const std::string& a, const std::string& b, const std::string& d) {
    got = {s, a, b, d};
  });
  AdConfig local = Config("a");
  local.enableSplash = true;
  local.splashID = "sp";
  local.app_id = "app";
  local.slot_id = "slot";
  local.adsourceId = "src";
  env->localAdConfig = local;
  gw.PreProcess();
  EXPECT_EQ(got, (std::vector<std::string>{"sp", "app", "slot", "src"}));
  EXPECT_TRUE(gw.IsFirstShowSplash());
  // The early hook already counts as the start splash, so Init with splash enabled must not show
  // another.
  Init(local);
  EXPECT_EQ(net->CountOf("showSplash"), 0);  // no second start splash
}

// The caller's placement sets the top edge, while left, width and height come from the slot
// geometry. The slot's own screenY of 500 plays no part.
TEST_F(AdManagerTest, NativeTakesTopFromTheCallerAndSizeFromTheSlot) {
  Init();
  NativeADSizeCalc::Instance().SetGeometrySource([] {
    NativeSlotGeometry g;
    g.slotWidth = 960;
    g.slotHeight = 540;
    g.scaleFactor = 1;
    g.screenX = 540;
    g.screenY = 500;
    return g;
  });
  NativePlacement p{540, 1400, 300, 1};
  gw.showNative(p, 4, 0, "LoseWindow");
  // top = 1920 - 1400 - 150; left = 1080 - 540 - 480.
  EXPECT_EQ(net->calls.back(), "showNative 64 374 956 536");
  EXPECT_TRUE(gw.IsShowingNative());
  gw.hideNative();
  EXPECT_FALSE(gw.IsShowingNative());
  // Showing the last ad again must repeat the same rectangle without a new placement.
  gw.showLastNative();
  EXPECT_EQ(net->calls.back(), "showNative 64 374 956 536");
  // The size calculator is a shared instance that TearDown does not reset, so the test removes its
  // own source.
  NativeADSizeCalc::Instance().SetGeometrySource(nullptr);
}

}  // namespace
}  // namespace ads::test

namespace ads::test {
namespace {

// Each show has its own wrapped listener, and only the first end reported through it counts.
TEST_F(AdManagerTest, SecondEndOfOneShowIsIgnoredAndAFailedSecondShowKeepsTheFirstFlag) {
  Init();
  net->rewardReady = true;
  int closes = 0;
  auto first = std::make_shared<AdShowListener>();
  first->onCloseListener = [&](const std::string&, const AdInfo*) { ++closes; };
  gw.ShowRewardBasedVideoWithKey(first, "p");
  // Kept because the second request replaces lastListener, and the first show still has to be
  // ended through its own listener.
  AdShowListenerPtr firstWrapped = net->lastListener;

  // A second request while the first is on screen fails: the first still shows.
  gw.ShowRewardBasedVideoWithKey(nullptr, "p");
  // This error belongs to the second request, so it must not clear the flag of the video that is
  // still on screen.
  net->lastListener->onError("c", "another ad is on screen");
  EXPECT_TRUE(gw.IsShowReward());

  AdInfo info(10, 0.01, "s");
  firstWrapped->onClose("c", &info);
  firstWrapped->onClose("c", &info);  // a network that reports twice
  firstWrapped->onDissmiss("c");
  EXPECT_EQ(closes, 1);
  // The later close and the dismissal are dropped before the rule handler too, so one video is
  // counted once.
  EXPECT_EQ(env->ruleHandlerCalls.size(), 1u);
  EXPECT_FALSE(gw.IsShowReward());
}

}  // namespace
}  // namespace ads::test

#include "platform/core/FrameLoop.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"

namespace ads::test {
namespace {

// Passing a transform instead of numbers makes the manager work out the top edge from the slot's
// place on its canvas; left and size still come from the geometry source.
TEST_F(AdManagerTest, NativeOverAWindowSlotTakesItsTopFromTheCanvas) {
  env->screenWidth = 540;
  env->screenHeight = 960;
  // The fake environment and the engine each hold a screen size, and the expected pixels hold only
  // if the two agree.
  engine::Screen::SetSize(540, 960);
  Init();
  NativeADSizeCalc::Instance().SetGeometrySource([] {
    NativeSlotGeometry g;
    g.slotWidth = 960;
    g.slotHeight = 540;
    g.scaleFactor = 0.5f;
    g.screenX = 270;
    g.screenY = 300;
    return g;
  });
  engine::Ref<engine::GameObject> window = engine::GameObject::Create("LoseWindow");
  window->AddComponent<engine::Canvas>();
  window->AddComponent<engine::CanvasScaler>();
  engine::Ref<engine::GameObject> slot = engine::GameObject::Create("NativeSlot", window.get());
  slot->transform()->SetAnchoredPosition({0, -200});
  slot->transform()->SetSizeDelta({600, 300});
  // Runs a frame so that the canvas and its scaler take effect before positions are read.
  engine::FrameLoop::Step();
  ASSERT_EQ(AdManager::GetCancas(slot->transform()), window->GetComponent<engine::Canvas>());

  // Scale 0.5: the slot's centre is 100 px below the screen's centre, 150 px tall,
  // so its top edge is 505 px from the top; left 30, 480 x 270 from the app slot.
  gw.showNative(slot->transform(), 0, 0, "LoseWindow");
  // From the top, the centre lies at 480 + 100 = 580 px, less half the height of 75 px gives 505.
  // Left is 270 - 240 = 30.
  EXPECT_EQ(net->calls.back(), "showNative 30 505 480 270");
  slot->transform()->SetAnchoredPosition({0, 0});
  engine::FrameLoop::Step();
  gw.showLastNative();  // follows the slot where it is now
  // The centre is now at 480 px, so the top edge moves up to 405 and the other three numbers stay.
  EXPECT_EQ(net->calls.back(), "showNative 30 405 480 270");
  engine::DestroyImmediate(window.get());
  NativeADSizeCalc::Instance().SetGeometrySource(nullptr);
}

}  // namespace
}  // namespace ads::test
