/*
 * Checks how the ad strategies pick a network: the first ready one in list order, one weighted
 * draw made at Init, a fresh weighted draw for each show, or ad placements taken in turn. Most
 * tests pass configs to a strategy's Init, set ready flags on fake networks and then count the
 * calls that reached each fake. Init finds adapters by class name in a static registry, so fakes
 * must be registered before it runs and removed after the test. The remaining tests cover the
 * debug networks and the registry's own names.
 */
#include <gtest/gtest.h>

#include "FakeAdAdapter.h"
#include "FakeAdEnvironment.h"
#include "ads/CompositeAdAdapter.h"
#include "ads/DebugAdAdapter.h"
#include "ads/SimulatedAdAdapter.h"
#include "ads/PercentAdAdapter.h"
#include "ads/PercentEachAdAdapter.h"

namespace ads::test {
namespace {

class StrategiesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    env = std::make_shared<FakeAdEnvironment>();
    AdEnvironment::Install(env);
    // The registry builds a class name by raising the first letter of the ID and adding
    // "AdAdapter", so Config("a") leads to this fake and Config("b") to the next.
    a = RegisterFake("AAdAdapter");
    b = RegisterFake("BAdAdapter");
  }
  void TearDown() override {
    // Overrides are static and would otherwise still be in place for the next test.
    AdAdapterRegistry::ResetOverrides();
    AdEnvironment::Install(nullptr);
  }

  // A listener that records how a show ended.
  AdShowListenerPtr Recorder() {
    auto l = std::make_shared<AdShowListener>();
    // Only failures are recorded, so an empty errors list means that no show reported one. The
    // callback captures the fixture and must not run after it is gone.
    l->onErrorListener = [this](const std::string&, const std::string& m) { errors.push_back(m); };
    return l;
  }

  std::shared_ptr<FakeAdEnvironment> env;
  std::shared_ptr<FakeNetwork> a, b;
  std::vector<std::string> errors;
};

TEST_F(StrategiesTest, CompositeServesFirstEnabledReadyNetwork) {
  CompositeAdAdapter s;
  auto list = s.Init({Config("a"), Config("b")});
  ASSERT_TRUE(list);
  EXPECT_EQ(list->size(), 2u);
  // Only b is ready, so the strategy has to pass over a although it comes first in the list.
  b->rewardReady = true;
  EXPECT_TRUE(s.canShowRewardAd());
  s.showRewardVideo(Recorder(), "pos");
  EXPECT_EQ(a->CountOf("showReward"), 0);
  EXPECT_EQ(b->CountOf("showReward"), 1);
  EXPECT_EQ(b->lastPosition, "pos");
  EXPECT_TRUE(errors.empty());
}

TEST_F(StrategiesTest, CompositeNeverAsksANetworkWithTheKindSwitchedOff) {
  CompositeAdAdapter s;
  s.Init({Config("a", /*reward=*/false), Config("b")});
  // a could serve but its reward switch is off, while b is switched on but not ready. The false
  // below therefore comes from the switch and not from a lack of ads.
  a->rewardReady = true;
  EXPECT_FALSE(s.canShowRewardAd());
  s.showRewardVideo(Recorder(), "pos");
  s.preloadRewardVideoAd(true, nullptr, false);
  EXPECT_EQ(a->CountOf("canShowReward"), 0);
  EXPECT_EQ(a->CountOf("showReward"), 0);
  EXPECT_EQ(a->CountOf("preloadReward"), 0);
  EXPECT_EQ(b->CountOf("preloadReward"), 1);
}

TEST_F(StrategiesTest, UnknownAdapterClassIsSkippedButTheListStands) {
  CompositeAdAdapter s;
  auto list = s.Init({Config("nosuchnetwork"), Config("b")});
  ASSERT_TRUE(list);
  // The list holds the configs, not the adapters that could be created, so the unknown network
  // still counts.
  EXPECT_EQ(list->size(), 2u);
  EXPECT_EQ(s.GetAdAdapter("nosuchnetwork"), nullptr);
  EXPECT_NE(s.GetAdAdapter("b"), nullptr);
  EXPECT_EQ(b->CountOf("init"), 1);
}

TEST_F(StrategiesTest, ShowThatNoNetworkCanServeAnswersTheErrorCallback) {
  // Every strategy, every full-screen kind: nothing ready must not leave the caller waiting.
  CompositeAdAdapter composite;
  composite.Init({Config("a")});
  PercentAdAdapter percent;
  percent.Init({Config("a")});
  PercentEachAdAdapter each;
  each.Init({Config("a")});
  for (IAdAdapter* s : std::vector<IAdAdapter*>{&composite, &percent, &each}) {
    // Cleared for each strategy, so the count of 3 means one error for each of the three kinds of
    // ad.
    errors.clear();
    s->showRewardVideo(Recorder(), "p");
    s->showInterstitialAd(Recorder(), "p");
    s->showImageInterstitialAd(Recorder(), "p");
    EXPECT_EQ(errors.size(), 3u);
  }
  EXPECT_EQ(a->CountOf("showReward"), 0);
}

TEST_F(StrategiesTest, PercentWithNoPositiveWeightHasNoAdsForTheRun) {
  PercentAdAdapter s;
  // The fourth argument is the weight. With a total of 0 there is nothing to draw from, so Init
  // returns no list and sends the error event.
  EXPECT_FALSE(s.Init({Config("a", true, true, 0), Config("b", true, true, 0)}));
  EXPECT_EQ(env->EventNames(), std::vector<std::string>{"InitializePercentAdError"});
  EXPECT_FALSE(s.canShowRewardAd());
}

TEST_F(StrategiesTest, PercentDrawsOnceAndReportsTheChoice) {
  PercentAdAdapter s;
  // b holds all the weight, 5 out of 5, so the result of the draw is certain and the test needs no
  // fixed random seed.
  auto list = s.Init({Config("a", true, true, 0), Config("b", true, true, 5)});
  ASSERT_TRUE(list);
  ASSERT_EQ(list->size(), 1u);
  EXPECT_EQ(list->front().adID, "b");
  ASSERT_EQ(env->events.size(), 1u);
  EXPECT_EQ(env->events[0].name, "InitializePercentAd");
  EXPECT_EQ(env->events[0].params->at("ChoseAd"), "b");
  b->rewardReady = true;
  s.showRewardVideo(Recorder(), "p");
  EXPECT_EQ(b->CountOf("showReward"), 1);
  EXPECT_EQ(s.getConfig()->adID, "b");
}

TEST_F(StrategiesTest, PercentWithUnknownClassAnswersFalseEverywhere) {
  PercentAdAdapter s;
  // Init draws by weight alone, so it succeeds even though the class does not exist. The lack of
  // an adapter shows up only in the answers and in the error callback.
  ASSERT_TRUE(s.Init({Config("ghost")}));
  EXPECT_FALSE(s.canShowRewardAd());
  EXPECT_FALSE(s.canShowInterstitialAd());
  s.showRewardVideo(Recorder(), "p");
  EXPECT_EQ(errors.size(), 1u);
}

TEST_F(StrategiesTest, PercentEachDrawsByWeightAmongReadyNetworks) {
  PercentEachAdAdapter s;
  s.Init({Config("a", true, true, 1), Config("b", true, true, 3)});
  a->rewardReady = b->rewardReady = true;
  for (int i = 0; i < 4000; ++i) s.showRewardVideo(Recorder(), "p");
  int toA = a->CountOf("showReward");
  EXPECT_EQ(toA + b->CountOf("showReward"), 4000);
  // Weight 1 out of 4 gives an expected share of 0.25, or 1000 of the 4000 shows. The tolerance of
  // 0.03 is 120 shows, over four standard deviations of about 27, so a chance failure is very
  // rare.
  EXPECT_NEAR(toA / 4000.0, 0.25, 0.03);
}

TEST_F(StrategiesTest, PercentEachWithNothingReadySendsItsErrorEvent) {
  PercentEachAdAdapter s;
  s.Init({Config("a"), Config("b")});
  s.showRewardVideo(Recorder(), "p");
  EXPECT_EQ(env->Count("InitializePercentEachAdError"), 1);
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_EQ(a->CountOf("showReward") + b->CountOf("showReward"), 0);
}

TEST_F(StrategiesTest, PercentEachPreloadsOnlyNetworksNotReady) {
  PercentEachAdAdapter s;
  // a is switched off for reward ads and is still preloaded below, unlike in the composite
  // strategy, which leaves such a network alone.
  s.Init({Config("a", false), Config("b")});
  a->rewardReady = false;
  b->rewardReady = true;
  s.preloadRewardVideoAd(true, nullptr, false);
  EXPECT_EQ(a->CountOf("preloadReward"), 1);  // switches are not consulted
  EXPECT_EQ(b->CountOf("preloadReward"), 0);
}

TEST_F(StrategiesTest, PercentEachHighPriceAsksOnlyTheDrawnNetwork) {
  PercentEachAdAdapter s;
  s.Init({Config("a", true, true, 1), Config("b", true, true, 0)});
  a->highPrice = false;
  b->highPrice = true;  // weight 0: never drawn
  // a takes every draw and says no. The yes from b must not count, because the question goes to
  // one drawn network and not to each in turn.
  EXPECT_FALSE(s.canShowHighRewardAdPrice(10));
}

TEST_F(StrategiesTest, DebugNetworkClosesAtOnceWithoutRevenue) {
  AdAdapterRegistry::ResetOverrides();
  env->settings["ads.debugAdapter"] = "instant";
  CompositeAdAdapter s;
  AdConfig c = Config("debug");
  s.Init({c});
  ASSERT_TRUE(s.canShowRewardAd());
  // Both start at values that the expected callback would change, so the checks also prove that
  // the listener ran before showRewardVideo returned.
  std::string code = "unset";
  bool hadInfo = true;
  auto l = std::make_shared<AdShowListener>();
  l->onCloseListener = [&](const std::string& id, const AdInfo* info) {
    code = id;
    hadInfo = info != nullptr;
  };
  s.showRewardVideo(l, "p");
  EXPECT_EQ(code, "debug-reward");
  EXPECT_FALSE(hadInfo);
  EXPECT_EQ(env->batchEvents, std::vector<std::string>{"DebugReward"});
}

TEST_F(StrategiesTest, DebugNetworkIsSimulatedOnTheDesktopByDefault) {
  AdAdapterRegistry::ResetOverrides();
  auto adapter = AdAdapterRegistry::Create("DebugAdAdapter");
  ASSERT_NE(dynamic_cast<SimulatedAdAdapter*>(adapter.get()), nullptr);
  // The setting is read when an adapter is created, so the same class name now gives a different
  // type.
  env->settings["ads.debugAdapter"] = "instant";
  EXPECT_NE(dynamic_cast<DebugAdAdapter*>(AdAdapterRegistry::Create("DebugAdAdapter").get()), nullptr);
}

TEST(AdAdapterRegistry, ClassNamesAndTheFixedSet) {
  EXPECT_EQ(AdAdapterRegistry::ClassNameFor("debug"), "DebugAdAdapter");
  EXPECT_EQ(AdAdapterRegistry::ClassNameFor("topOn"), "TopOnAdAdapter");
  // An empty ID gives the bare suffix, for which Create returns null, so such a config ends up
  // without an adapter.
  EXPECT_EQ(AdAdapterRegistry::ClassNameFor(""), "AdAdapter");
  for (const auto& name : AdAdapterRegistry::KnownClasses()) EXPECT_NE(AdAdapterRegistry::Create(name), nullptr);
  EXPECT_EQ(AdAdapterRegistry::Create("AdAdapter"), nullptr);
  EXPECT_EQ(AdAdapterRegistry::Create("../../lib/evil.so"), nullptr);
}

}  // namespace
}  // namespace ads::test

#include "ads/IQueueAdAdapter.h"
#include "ads/QueueAdAdapter.h"

namespace ads::test {
namespace {

// A network that preloads by placement.
class PlacementAdapter : public FakeAdAdapter, public IQueueAdAdapter {
 public:
  using FakeAdAdapter::FakeAdAdapter;
  using FakeAdAdapter::preloadInterstitialAd;
  using FakeAdAdapter::preloadRewardVideoAd;
  // Declaring these overrides would hide the base class's preload overloads of the same name. The
  // using lines above keep them callable.
  void preloadRewardVideoAd(const std::string& id, AdLoadListenerPtr) override { log->push_back("reward " + id); }
  void preloadInterstitialAd(const std::string& id, AdLoadListenerPtr) override { log->push_back("inter " + id); }
  // Shared with the test, because the registry's factory creates the adapter and the test has no
  // direct hold on it. It must be set before the first preload.
  std::shared_ptr<std::vector<std::string>> log;
};

TEST(QueueAdAdapter, MergesPlacementsAndPreloadsThemInTurn) {
  // Three entries for the network "q" become one config. IDs of the same type are joined by commas
  // in the order given, and each type that occurs switches its kind on.
  auto merged = QueueAdAdapter::MergePlacements({{"q", "r1", AdType::REWARD_AD},
                                                 {"q", "i1", AdType::INTERSTITIAL},
                                                 {"q", "r2", AdType::REWARD_AD}});
  ASSERT_EQ(merged.size(), 1u);
  EXPECT_EQ(merged[0].rewardID, "r1,r2");
  EXPECT_EQ(merged[0].interstitialID, "i1");
  EXPECT_TRUE(merged[0].enableReward);
  EXPECT_TRUE(merged[0].enableInterstitial);

  auto log = std::make_shared<std::vector<std::string>>();
  AdAdapterRegistry::OverrideForTest("QAdAdapter", [log] {
    auto a = std::make_unique<PlacementAdapter>(std::make_shared<FakeNetwork>());
    a->log = log;
    return a;
  });
  QueueAdAdapter q;
  q.Init(merged);
  // Three calls over two reward IDs give r1, r2 and then r1 again. The interstitial call after
  // them starts with its own ID.
  for (int i = 0; i < 3; ++i) q.preloadRewardVideoAd(true, nullptr, false);
  q.preloadInterstitialAd(0, 0, true, nullptr, false);
  EXPECT_EQ(*log, (std::vector<std::string>{"reward r1", "reward r2", "reward r1", "inter i1"}));
  EXPECT_TRUE(q.canShowRewardAd());
  EXPECT_TRUE(q.canShowHighRewardAdPrice(100));
  EXPECT_FALSE(q.canShowImageInterstitialAd());
  // There is no fixture here to clean up. The ASSERT above can end the test early, but it runs
  // before the override is registered.
  AdAdapterRegistry::ResetOverrides();
}

}  // namespace
}  // namespace ads::test
