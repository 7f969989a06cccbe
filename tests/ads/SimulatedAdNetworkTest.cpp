/*
 * Drives the simulated ad network through an adapter made by the registry, and checks loading,
 * countdowns, rewards, errors and placeholders. Game time advances only through Tick, which Run
 * calls once per simulated frame, so no test waits on a real clock. A test preloads, runs past the
 * load delay, shows the ad, and then taps close or lets time pass. Listener callbacks land in log
 * and screen requests in the recording view, where their order is compared with the expected one.
 */
#include "ads/SimulatedAdNetwork.h"

#include <gtest/gtest.h>

#include "FakeAdEnvironment.h"
#include "ads/AdAdapterRegistry.h"
#include "ads/SimulatedAdAdapter.h"
#include "platform/json/Json.h"

namespace ads::test {
namespace {

// Records what the network puts on screen.
struct RecordingView : SimulatedAdView {
  std::vector<std::string> calls;
  // Stays -1 until a full-screen ad appears, so it cannot be mistaken for a finished countdown of
  // 0. Hiding the ad leaves the last value in place.
  int seconds = -1;
  void ShowFullScreen(const std::string& network, SimulatedAdKind, int s) override {
    calls.push_back("show " + network);
    seconds = s;
  }
  void SetCountdown(int s) override { seconds = s; }
  void HideFullScreen() override { calls.push_back("hide"); }
  void ShowBanner(const std::string& network, bool) override { calls.push_back("banner " + network); }
  void HideBanner() override { calls.push_back("hide banner"); }
  void ShowNative(const std::string& network, float x, float y, float w, float h) override {
    calls.push_back("native " + network + " " + std::to_string(int(x)) + "," + std::to_string(int(y)) + " " +
                    std::to_string(int(w)) + "x" + std::to_string(int(h)));
  }
  void HideNative() override { calls.push_back("hide native"); }
};

class SimulatedAdNetworkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    env = std::make_shared<FakeAdEnvironment>();
    AdEnvironment::Install(env);
    // The network is one instance shared by all tests, so leftovers of an earlier one are dropped
    // before the adapter is made.
    SimulatedAdNetwork::Instance().Reset();
    SimulatedAdNetwork::Instance().SetView(view);
    // Cleared here because ConfiguredBehaviours calls SetUp again for each of its cases.
    log.clear();
    adapter = AdAdapterRegistry::Create("TopOnAdAdapter");
    ASSERT_NE(adapter, nullptr);
    AdConfig c;
    c.adID = "topOn";
    // Two ids in one comma-separated string; the callbacks below report the first, "rv-1".
    c.rewardID = "rv-1,rv-2";
    c.interstitialID = "iv-1";
    c.imageInterstitialID = "img-1";
    c.defaultRewardPrice = 30;
    adapter->init("app", "key", c);
    listener = std::make_shared<AdShowListener>();
    listener->onAdShowListener = [this](const std::string& id) { log.push_back("show " + id); };
    listener->onCompleteListener = [this](const std::string& id) { log.push_back("complete " + id); };
    listener->onDissmissListener = [this](const std::string& id) { log.push_back("dismiss " + id); };
    listener->onErrorListener = [this](const std::string& id, const std::string& m) {
      log.push_back("error " + id + " " + m);
    };
    listener->onCloseListener = [this](const std::string& id, const AdInfo* info) {
      // Logs the ecpm as a whole number, or "none" when the close carries no info.
      log.push_back("close " + id + (info ? " " + std::to_string(int(info->ecpm)) : " none"));
      if (info) revenue = *info;
    };
  }
  void TearDown() override {
    SimulatedAdNetwork::Instance().SetView(nullptr);
    SimulatedAdNetwork::Instance().Reset();
    AdEnvironment::Install(nullptr);
  }
  void Run(double seconds) {
    // Adding 0.5 rounds to the nearest frame, so a product just under a whole number does not lose
    // a tick. Run(1.1) makes 66 ticks.
    for (int i = 0; i < int(seconds * 60 + 0.5); ++i) SimulatedAdNetwork::Instance().Tick(1.0 / 60);
  }
  AdLoadListenerPtr LoadRecorder() {
    auto l = std::make_shared<AdLoadListener>();
    l->onSuccessListener = [this](const std::string& id) { log.push_back("loaded " + id); };
    l->onErrorListener = [this](const std::string& id, const std::string& m) {
      log.push_back("load error " + id + " " + m);
    };
    return l;
  }

  std::shared_ptr<FakeAdEnvironment> env;
  // Created with the fixture and not in SetUp, so its calls add up when a test runs SetUp more
  // than once.
  std::shared_ptr<RecordingView> view = std::make_shared<RecordingView>();
  std::unique_ptr<IAdAdapter> adapter;
  AdShowListenerPtr listener;
  std::vector<std::string> log;
  AdInfo revenue;
};

TEST_F(SimulatedAdNetworkTest, LoadsAfterAShortDelayOfGameTime) {
  adapter->preloadRewardVideoAd(true, LoadRecorder(), false);
  EXPECT_FALSE(adapter->canShowRewardAd());
  // The default delay is 1 s: at 0.5 s the ad is still loading, and at 1.1 s it is ready.
  Run(0.5);
  EXPECT_FALSE(adapter->canShowRewardAd());
  Run(0.6);
  EXPECT_TRUE(adapter->canShowRewardAd());
  EXPECT_EQ(log, std::vector<std::string>{"loaded rv-1"});
}

TEST_F(SimulatedAdNetworkTest, RewardPaysOnlyWhenWatchedToTheEnd) {
  adapter->preloadRewardVideoAd(true, nullptr, false);
  Run(1.1);
  adapter->showRewardVideo(listener, "Hammer");
  EXPECT_EQ(view->calls, std::vector<std::string>{"show TopOn"});
  EXPECT_EQ(view->seconds, 5);
  EXPECT_FALSE(adapter->canShowRewardAd());  // the loaded ad is used up
  Run(2.0);
  EXPECT_EQ(view->seconds, 3);
  // Brings the total to 5.1 s, just past the 5 s countdown, so rounding in the summed ticks cannot
  // leave a second standing.
  Run(3.1);
  EXPECT_EQ(view->seconds, 0);
  SimulatedAdNetwork::Instance().CloseTapped();
  EXPECT_EQ(log, (std::vector<std::string>{"show rv-1", "complete rv-1", "close rv-1 30"}));
  // The ecpm is a price per thousand shows, so 30 means 30 / 1000 = 0.03 for this one.
  EXPECT_DOUBLE_EQ(revenue.price, 0.03);
  EXPECT_EQ(revenue.ad_source_id, "TopOn");
  EXPECT_EQ(view->calls.back(), "hide");
  ASSERT_EQ(env->Count("Uparpu_RewardedVideo_Show"), 1);
  for (const Event& e : env->events) {
    if (e.name != "Uparpu_RewardedVideo_Show") continue;
    EXPECT_EQ(e.params->at("position"), "Hammer");
    // callbackInfo is JSON text inside the ad info. It carries both the price per thousand and the
    // revenue of this single show.
    auto info = engine::ParseJson(e.adInfo->at("callbackInfo"));
    ASSERT_TRUE(info);
    EXPECT_DOUBLE_EQ((*info)["adsource_price"].get<double>(), 30);
    EXPECT_DOUBLE_EQ((*info)["publisher_revenue"].get<double>(), 0.03);
    EXPECT_EQ((*info)["adunit_format"], "RewardedVideo");
  }
}

TEST_F(SimulatedAdNetworkTest, ClosingARewardEarlyDismissesIt) {
  adapter->preloadRewardVideoAd(true, nullptr, false);
  Run(1.1);
  adapter->showRewardVideo(listener, "p");
  // Three of the five seconds are still to run at the tap, so neither a completion nor a close
  // with revenue follows.
  Run(2);
  SimulatedAdNetwork::Instance().CloseTapped();
  EXPECT_EQ(log, (std::vector<std::string>{"show rv-1", "dismiss rv-1"}));
  EXPECT_FALSE(SimulatedAdNetwork::Instance().IsShowingFullScreen());
}

TEST_F(SimulatedAdNetworkTest, InterstitialCloseReportsRevenueAnyTime) {
  adapter->preloadInterstitialAd(1080, 1920, true, nullptr, false);
  Run(1.1);
  adapter->showInterstitialAd(listener, "p");
  // No tick passes between show and tap: an interstitial has no countdown to sit out before its
  // close pays. SetUp names no interstitial price, so the 10 is a default.
  SimulatedAdNetwork::Instance().CloseTapped();
  EXPECT_EQ(log, (std::vector<std::string>{"show iv-1", "close iv-1 10"}));
}

TEST_F(SimulatedAdNetworkTest, ConfiguredBehaviours) {
  struct Case {
    const char* key;
    const char* value;
    std::vector<std::string> expected;
  };
  // The plain key applies to every network, and a key ending in an adID to that one. An unknown
  // value behaves like a normal ad: it completes when its countdown ends, but no close is logged
  // because nobody taps.
  std::vector<Case> cases{
      {"ads.behaviour", "fail", {"load error rv-1 network error"}},
      {"ads.behaviour", "nofill", {"load error rv-1 no fill"}},
      {"ads.behaviour.topOn", "nofill", {"load error rv-1 no fill"}},
      {"ads.behaviour", "dismiss", {"loaded rv-1", "show rv-1", "dismiss rv-1"}},
      {"ads.behaviour", "bogus", {"loaded rv-1", "show rv-1", "complete rv-1"}},
  };
  for (const Case& c : cases) {
    // Starts each case with a fresh environment, network and adapter. The framework also runs
    // SetUp before and TearDown after the whole test, so both must bear being repeated.
    SetUp();
    env->settings[c.key] = c.value;
    adapter->preloadRewardVideoAd(true, LoadRecorder(), false);
    Run(1.1);
    // After a failed load the show fails too; the null listener keeps that second error out of
    // log, which should hold only the load error.
    adapter->showRewardVideo(adapter->canShowRewardAd() ? listener : nullptr, "p");
    Run(6);
    EXPECT_EQ(log, c.expected) << c.key << "=" << c.value;
    TearDown();
  }
}

TEST_F(SimulatedAdNetworkTest, SettingsChangeDelayAndCountdown) {
  // Set after init and still honoured: the ad is ready after 0.25 s and the countdown starts at 1.
  env->settings["ads.loadDelay"] = "0.2";
  env->settings["ads.countdown"] = "1";
  adapter->preloadRewardVideoAd(true, nullptr, false);
  Run(0.25);
  ASSERT_TRUE(adapter->canShowRewardAd());
  adapter->showRewardVideo(listener, "p");
  EXPECT_EQ(view->seconds, 1);
  env->settings["ads.loadDelay"] = "soon";  // bad values fall back
  EXPECT_DOUBLE_EQ(SimulatedAdNetwork::Instance().LoadDelaySeconds(), 1.0);
}

TEST_F(SimulatedAdNetworkTest, OneFullScreenAdAtATime) {
  adapter->preloadRewardVideoAd(true, nullptr, false);
  adapter->preloadInterstitialAd(0, 0, true, nullptr, false);
  Run(1.1);
  adapter->showRewardVideo(listener, "p");
  // Both ads are loaded, so the refusal comes from the reward video still being on screen and not
  // from a missing ad.
  adapter->showInterstitialAd(listener, "p");
  EXPECT_EQ(log.back(), "error iv-1 another ad is on screen");
}

TEST_F(SimulatedAdNetworkTest, ShowWithoutALoadedAdIsAnError) {
  adapter->showRewardVideo(listener, "p");
  ASSERT_EQ(log.size(), 1u);
  // rfind from position 0 tests for a prefix, which leaves the wording after the id free to
  // change.
  EXPECT_EQ(log[0].rfind("error rv-1", 0), 0u);
}

TEST_F(SimulatedAdNetworkTest, BannerAndNativeDrawPlaceholders) {
  // Banner and native placeholders are drawn without a preload or any ticks.
  adapter->showBannerAd(0, 0, false, nullptr);
  adapter->showNative(60, 700, 960, 540, "LoseWindow");
  adapter->hideNative();
  adapter->hideBanner();
  EXPECT_EQ(view->calls, (std::vector<std::string>{"banner TopOn", "native TopOn 60,700 960x540", "hide native",
                                                   "hide banner"}));
}

TEST_F(SimulatedAdNetworkTest, SplashClosesItselfAfterItsCountdown) {
  adapter->showSplash();
  EXPECT_TRUE(SimulatedAdNetwork::Instance().IsShowingFullScreen());
  // No tap is sent; the ticks alone end the splash.
  Run(3.1);
  EXPECT_FALSE(SimulatedAdNetwork::Instance().IsShowingFullScreen());
}

TEST_F(SimulatedAdNetworkTest, DestroyedAdapterLoadIsDropped) {
  adapter->preloadRewardVideoAd(true, LoadRecorder(), false);
  // The load is still pending when the adapter goes. Two seconds are well past the delay, so an
  // empty log means the load was dropped and not just late.
  adapter.reset();
  Run(2);
  EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace ads::test
