// The game's red-packet listener: funnel events of the packet offer, ads through the
// game's video wrapper and the ad gateway, the level-pass counter, the native-ad switch
// and the red-packet record read from the live game configuration.
#include "redpacket/core/TableRedpacketListener.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ads/AdManager.h"
#include "ads/FakeAdAdapter.h"
#include "ads/FakeAdEnvironment.h"
#include "ads/PuzzleADManager.h"
#include "ads/ReenterAd.h"
#include "game/GameConfig.h"
#include "game/GameServices.h"
#include "platform/EngineFixture.h"
#include "platform/core/Log.h"

namespace {

namespace rp = quvi::cashRedPacket;

// Keeps the event names in the order sent and drops the second argument, so a test can compare the
// whole sequence at once.
class RecordedAnalytics : public game::AnalyticsBridge {
 public:
  void trackEvent(std::string_view name, std::string_view) override { events.emplace_back(name); }
  std::vector<std::string> events;
};

class RecordedAds : public game::AdsBridge {
 public:
  void preloadAd() override {
    // Counted before the throw, so a failed preload is counted too.
    ++preloads;
    if (fail) throw std::runtime_error("no network");
  }
  int preloads = 0;
  bool fail = false;
};

// Wraps the given members into a configuration document; the comma is added only when there are
// members, which keeps the JSON valid for "". A parse failure is reported with its text, yet a
// document is still returned.
std::unique_ptr<game::GameConfig> Doc(const std::string& members) {
  auto c = std::make_unique<game::GameConfig>();
  const std::string text = "{\"OpenMLP\":true" + (members.empty() ? "" : "," + members) + "}";
  EXPECT_TRUE(engine::FromJsonText(text, *c)) << text;
  return c;
}

class TableRedpacketListenerTest : public EngineFixture {
 protected:
  TableRedpacketListenerTest() {
    // The fake environment and network have to be in place before the ad managers are reset and
    // initialised, so that InitAd works with the fakes.
    env_ = std::make_shared<ads::test::FakeAdEnvironment>();
    ads::AdEnvironment::Install(env_);
    net_ = ads::test::RegisterFake("AAdAdapter");
    ads::AdManager::ResetInstanceForTest();
    ads::PuzzleADManager::ResetInstanceForTest();
    ads::AdManager::Instance().InitAd({ads::test::Config("a")}, nullptr);

    game::GameServices& s = game::GameServices::Current();
    // The services are global and are about to point at members of this fixture. The copy lets the
    // destructor put the old ones back before those members are gone.
    saved_ = s;
    s.store = &store_;
    s.analytics = &analytics_;
    s.ads = &ads_;
    // The document is looked up through `live_` at each call, so a test switches configuration
    // just by assigning `live_`.
    s.gameConfig = [this]() -> const game::GameConfig& { return *live_; };
    rp::TableRedpacketListener::packetOpener() = [this] { ++opened_; };
    logId_ = engine::Debug::AddLogListener([this](const engine::LogEntry& e) { log_.emplace_back(e.text); });
  }
  ~TableRedpacketListenerTest() override {
    // The log listener and the packet opener both capture this fixture, so they are removed before
    // its members are destroyed.
    engine::Debug::RemoveLogListener(logId_);
    rp::TableRedpacketListener::packetOpener() = nullptr;
    game::GameServices::Current() = saved_;
    ads::PuzzleADManager::ResetInstanceForTest();
    ads::AdManager::ResetInstanceForTest();
    ads::ReenterAd::ResetInstanceForTest();
    ads::AdAdapterRegistry::ResetOverrides();
    ads::AdEnvironment::Install(nullptr);
  }

  // Counts the log lines that contain `part`; each comparison adds 0 or 1.
  int LogLines(const std::string& part) const {
    int n = 0;
    for (const std::string& line : log_) n += line.find(part) != std::string::npos;
    return n;
  }

  std::shared_ptr<ads::test::FakeAdEnvironment> env_;
  std::shared_ptr<ads::test::FakeNetwork> net_;
  game::MemoryProgressStore store_;
  RecordedAnalytics analytics_;
  RecordedAds ads_;
  std::unique_ptr<game::GameConfig> live_ = Doc("");
  game::GameServices saved_;
  rp::TableRedpacketListener listener_;
  int opened_ = 0;
  std::vector<std::string> log_;
  int logId_ = 0;
};

// The offer's operations in order, with the funnel events they send, the packets the
// overlay is told to open and the opening videos asked for.
TEST_F(TableRedpacketListenerTest, FunnelEventsOfTheOfferAndItsOpening) {
  enum Op { Show, Close, Open, VideoClosed };
  struct Case {
    const char* name;
    std::vector<Op> ops;
    std::vector<std::string> events;
    int opened, videos, preloads;
  };
  // The first show, close or opening sends its own "first" event, and the repeat sends the general
  // one. Showing preloads an ad each time. Of two openings the first opens its packet directly and
  // the second asks for a video, giving two packets and one video.
  const Case cases[] = {
      {"shown twice", {Show, Show},
       {"mlp_new_user_red_cash_dialog_first_show", "mlp_red_cash_dialog_show"}, 0, 0, 2},
      {"closed twice", {Close, Close},
       {"mlp_new_user_red_cash_dialog_first_close", "mlp_red_cash_close"}, 0, 0, 0},
      {"first opening at once, the next after its video", {Open, Open, VideoClosed},
       {"mlp_new_user_red_cash_dialog_first_open", "mlp_red_cash_dialog_open"}, 2, 1, 0},
  };
  net_->rewardReady = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The "first time" marks live in the store, so an empty store makes each case begin as a new
    // user.
    store_ = game::MemoryProgressStore();
    analytics_.events.clear();
    opened_ = 0;
    ads_.preloads = 0;
    // The fake network keeps counting across the cases, so a case is judged by the difference from
    // this value.
    const int videosBefore = net_->CountOf("showReward");
    for (Op op : c.ops) {
      if (op == Show) listener_.onShowWaitOpen();
      if (op == Close) listener_.onCloseWaitOpen();
      if (op == Open) listener_.onOpen();
      if (op == VideoClosed) {
        ASSERT_TRUE(net_->lastListener);
        EXPECT_EQ(net_->lastPosition, "OpenRed");
        EXPECT_EQ(opened_, 1) << "the second packet waits for its video";
        // Closing the video is what releases the second packet: `opened_` goes from 1 to 2 here.
        net_->lastListener->onClose("c", nullptr);
      }
    }
    EXPECT_EQ(analytics_.events, c.events);
    EXPECT_EQ(opened_, c.opened);
    EXPECT_EQ(net_->CountOf("showReward") - videosBefore, c.videos);
    EXPECT_EQ(ads_.preloads, c.preloads);
  }
}

TEST_F(TableRedpacketListenerTest, FailedPreloadIsLoggedAndTheOfferStillCounts) {
  // The preload throws inside onShowWaitOpen. The exception must end there as one log line, with
  // the event still sent and the first-show mark still stored.
  ads_.fail = true;
  listener_.onShowWaitOpen();
  EXPECT_EQ(LogLines("==preloadADIngoreReady===Error"), 1);
  EXPECT_EQ(analytics_.events, std::vector<std::string>{"mlp_new_user_red_cash_dialog_first_show"});
  EXPECT_EQ(store_.GetInt("First_Red_Show", 0), 1);
}

// Videos and interstitials of the red-packet windows report their close (with the
// video's revenue record) to the caller's listener under the caller's position.
TEST_F(TableRedpacketListenerTest, AdsReachTheCallersListener) {
  std::vector<std::string> seen;
  auto caller = std::make_shared<ads::AdShowListener>();
  caller->onCloseListener = [&](const std::string& pos, const ads::AdInfo* ad) {
    seen.push_back("close " + pos + " " + (ad ? ad->ad_source_id : "none"));
  };
  caller->onDissmissListener = [&](const std::string& pos) { seen.push_back("dismiss " + pos); };

  // With no video ready the call returns false and the caller hears nothing; `seen` below holds no
  // entry for it.
  EXPECT_FALSE(listener_.ShowRewardAD("Double", caller, false)) << "no video ready";
  net_->rewardReady = true;
  ASSERT_TRUE(listener_.ShowRewardAD("Double", caller, false));
  EXPECT_EQ(net_->lastPosition, "Double");
  ads::AdInfo info(5, 0.005, "src");
  // The network reports its own code, but the caller must get the position it asked with,
  // "Double", together with the revenue record.
  net_->lastListener->onClose("network-code", &info);
  ASSERT_TRUE(listener_.ShowRewardAD("Double", caller, true));
  net_->lastListener->onDissmiss("network-code");

  net_->interstitialReady = true;
  ASSERT_TRUE(listener_.ShowInterstitialAD("Inter", caller));
  EXPECT_EQ(net_->lastPosition, "Inter");
  // The record is passed in here too, yet an interstitial's close reaches the caller without one,
  // hence "none" in the expected list.
  net_->lastListener->onClose("network-code", &info);
  EXPECT_EQ(seen, (std::vector<std::string>{"close Double src", "dismiss Double", "close Inter none"}));

  // This call shows an interstitial by itself, the second of the test, under its own position.
  listener_.onRedPacketCloseCount();
  EXPECT_EQ(net_->CountOf("showInterstitial"), 2);
  EXPECT_EQ(net_->lastPosition, "CloseRedPacket");
}

TEST_F(TableRedpacketListenerTest, NativeSwitchIsTheFirstAdSourcesAndEveryAnsweredPassIsCounted) {
  live_ = Doc(R"("adConfigs":[{"adID":"a","enableNative":true},{"adID":"b"}])");
  EXPECT_TRUE(listener_.isOpenNativeAD());
  // Only the first source is consulted: the switch on the second one does not count, and an empty
  // list means off.
  live_ = Doc(R"("adConfigs":[{"adID":"a"},{"adID":"b","enableNative":true}])");
  EXPECT_FALSE(listener_.isOpenNativeAD());
  live_ = Doc(R"("adConfigs":[])");
  EXPECT_FALSE(listener_.isOpenNativeAD());

  // The argument makes no difference to the count: true and false each add one. The total is also
  // written to the store.
  listener_.OnGamePassOpen(true);
  listener_.OnGamePassOpen(false);
  EXPECT_EQ(listener_.GetPlayerPassNum(), 2);
  EXPECT_EQ(store_.GetInt("totalSendGamePass", 0), 2);
  EXPECT_EQ(LogLines("gamePassCount=2"), 1);
}

// The red-packet record is the live configuration's object; without a usable object red
// packets are off (logged once per document), and a later copy counts at once.
TEST_F(TableRedpacketListenerTest, RedPacketConfigOfTheLiveDocument) {
  struct Case {
    const char* name;
    const char* members;
    bool open;
    float taskOpenCashLimit;
    const char* logged;
  };
  // In the first four cases the whole record falls back to its defaults, closed with a limit of
  // 250. The last case sets two fields and keeps the default for the rest.
  const Case cases[] = {
      {"no object", "", false, 250, "no redPacketConfig object"},
      {"null", R"("redPacketConfig":null)", false, 250, "no redPacketConfig object"},
      {"a list", R"("redPacketConfig":[true])", false, 250, "no redPacketConfig object"},
      {"a field of the wrong type", R"("redPacketConfig":{"isOpenRedEnvelope":"yes"})", false, 250,
       "redPacketConfig is malformed"},
      {"some fields", R"("redPacketConfig":{"isOpenRedEnvelope":true,"taskOpenCashLimit":100})", true, 100, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    live_ = Doc(c.members);
    log_.clear();
    // Three reads of the same document must give the same values but a single log line, since the
    // problem is logged once per document and not per read.
    for (int i = 0; i < 3; ++i) {
      const rp::RedPacketConfig config = listener_.GetRedPacketConfig();
      EXPECT_EQ(config.isOpenRedEnvelope, c.open);
      EXPECT_EQ(config.taskOpenCashLimit, c.taskOpenCashLimit);
      EXPECT_TRUE(config.isForceWechatLogin) << "a missing field keeps its default";
    }
    // `logged` is null for the valid case and a string cannot be built from null, so the count is
    // taken only when a text is given.
    EXPECT_EQ(c.logged ? LogLines(c.logged) : 0, c.logged ? 1 : 0);
  }

  // The remote copy replaces the document: the next read has its values.
  auto remote = Doc(R"("redPacketConfig":{"isOpenRedEnvelope":true,"taskOpenCashLimit":40})");
  live_ = std::move(remote);
  // The limit was 100 in the last case and is 40 straight after the swap, so the listener may not
  // hold on to an earlier record.
  EXPECT_EQ(listener_.GetRedPacketConfig().taskOpenCashLimit, 40);
}

}  // namespace
