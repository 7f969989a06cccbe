/*
 * Tests the batch tracker's whole cycle against a local collector: sampling, queueing events in a
 * file, logging in, uploading batches and recovering from failures. Time is moved by hand and
 * replies wait until they are pumped, so a test can stop between a request and its answer. An
 * upload needs an earlier successful login, so most tests log in first and let another interval
 * pass. Results are read from three places: the requests the collector received, the queue and
 * in-flight files, and the tracker's own state. The files survive a restart, which is how one run
 * hands events to the next.
 */
#include "analytics/QuviDataTracker.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "analytics/AnalyticsFakes.h"
#include "analytics/DataTrackingManager.h"
#include "analytics/IAdShowingFlags.h"
#include "analytics/TrackingText.h"
#include "collector/Collector.h"

namespace analytics {
namespace {

using test::AnalyticsWorld;
using tools::Collector;
using json = engine::json;
namespace fs = std::filesystem;

// Update samples the tracker in, and FixedUpdate flushes when the interval has passed or the pool
// is full. The world stays the same across Restart, so preferences, files and clock carry over
// from run to run.
class BatchTrackerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(collector.Start());
    world.context.collectorUrl = collector.BaseUrl();
    // Built only now, once the collector has started and its address is in the context.
    tracker = std::make_unique<QuviDataTracker>(world.context);
    tracker->DoSomething(&hub);
  }

  // A fixed step of the engine, then the answers that arrived meanwhile.
  void Step() {
    // A reply is handled only after the step that sent its request, so one Step never both logs in
    // and uploads.
    tracker->FixedUpdate();
    world.http.Pump();
  }
  // Moves both clocks together: the engine's seconds, which drive the interval, and the
  // milliseconds that stamp events.
  void Advance(double seconds) {
    world.clock.engineTime += seconds;
    world.clock.millis += static_cast<int64_t>(seconds * 1000);
  }
  // Sampled in, then logged in by the first timed flush.
  void LogIn() {
    // 31 s is just past the default interval of 30. The init event stays queued, because this
    // flush only logs in.
    tracker->Update();
    Advance(31);
    Step();
    ASSERT_TRUE(tracker->loginSuccess());
  }
  // Event names of the queue file, in order.
  std::vector<std::string> Queued() {
    // A missing queue file gives an empty list, so a test cannot tell it from an empty file here.
    std::vector<std::string> names;
    auto lines = world.lines.ReadTextToArray(tracker->EventBatchPath());
    if (!lines) return names;
    for (const auto& l : *lines) names.push_back(json::parse(l)["eventName"]);
    return names;
  }
  static std::vector<std::string> Uploaded(const Collector::Request& r) {
    std::vector<std::string> names;
    json body = json::parse(r.body);
    for (const auto& e : body["batchTrackData"]) names.push_back(e["eventName"]);
    return names;
  }
  // Ends the run without a final flush and starts another over the same files. The old tracker is
  // gone before the new one is built. The new run gets a hub of its own, since a hub refuses a
  // second tracker of the same class.
  void Restart() {
    tracker.reset();
    tracker = std::make_unique<QuviDataTracker>(world.context);
    hubs.push_back(std::make_unique<DataTrackingManager>(world.context));
    tracker->DoSomething(hubs.back().get());
  }

  Collector collector;
  AnalyticsWorld world;
  DataTrackingManager hub{world.context};
  std::vector<std::unique_ptr<DataTrackingManager>> hubs;
  std::unique_ptr<QuviDataTracker> tracker;
};

// Compares both bodies as whole texts, so key order and number formats count as part of the
// protocol. The two preferences set first return as playerId and userType.
TEST_F(BatchTrackerTest, LoginThenBatchUploadByteForByte) {
  world.prefs.SetString("PlayerId", "p7");
  world.prefs.SetString("Red_User_Type", "B");
  tracker->Update();
  ASSERT_TRUE(tracker->shouldTrack());
  hub.trackEvent("Level_Start", EventParams{{"level", "1"}});

  // At 29 s nothing may be sent; two more seconds make 31 and the flush is due.
  Advance(29);
  Step();
  EXPECT_TRUE(collector.Requests().empty()) << "no flush before the interval";
  Advance(2);
  Step();
  auto logins = collector.Requests(Collector::kLogin);
  ASSERT_EQ(logins.size(), 1u);
  EXPECT_EQ(logins[0].path, "//report/login");
  EXPECT_EQ(logins[0].body,
            R"({"device":"android","deviceModel":"Desktop","operatingSystem":"Linux 6.1","version":"1.0.0",)"
            R"("deviceIdfa":"a1b2c3d4e5f60718","internet":"ReachableViaLocalAreaNetwork",)"
            R"("gamePackage":"com.hexmerge.game","deviceUDID":"udid-0001","channel":"default",)"
            R"("AndroidID":"a1b2c3d4e5f60718","IMEI":"","OAID":"oaid-7","playerId":"p7","userType":"B"})");
  // The login request is given a timeout of five seconds.
  EXPECT_EQ(world.http.timeouts[0], 5);
  EXPECT_TRUE(tracker->loginSuccess());
  EXPECT_TRUE(collector.Requests(Collector::kBatch).empty()) << "the login reply came after this flush";

  // The reply is cached as the one line of the settings file.
  auto cached = world.lines.ReadTextToArray(tracker->EventBatchConfigPath());
  ASSERT_TRUE(cached);
  // Stored in the record's own key order, not as the server's raw text.
  EXPECT_EQ(*cached, std::vector<std::string>{
                         R"({"intervalTime":30,"poolSize":30,"loginRetryCount":3,"data":[]})"});

  // The interval counts anew from the flush that sent the login, so a full one has to pass before
  // the upload.
  Advance(31);
  Step();
  auto batches = collector.Requests(Collector::kBatch);
  ASSERT_EQ(batches.size(), 1u);
  EXPECT_EQ(batches[0].path, "//report/batch/event");
  // Both events were queued before the clock was first moved, so they carry the world's starting
  // time.
  const int64_t t0 = 1766740000000;
  EXPECT_EQ(batches[0].body,
            R"({"version":"1.0.0","gamePackage":"com.hexmerge.game","deviceUDID":"udid-0001",)"
            R"("userType":"B","playerId":"p7","batchTrackData":[)"
            R"({"eventName":"QuviDataTracker:Init","clientTime":)" + std::to_string(t0) +
                R"(,"extendParams":{}},)"
                R"({"eventName":"Level_Start","clientTime":)" + std::to_string(t0) +
                R"(,"extendParams":{"level":"1"}}]})");
  // After an accepted upload neither file may remain, or the batch would be sent twice.
  EXPECT_FALSE(fs::exists(tracker->EventBatchPath()));
  EXPECT_FALSE(fs::exists(tracker->InFlightPath()));
  EXPECT_EQ(tracker->curSize(), 0);
}

// Covers the table's cases: id 17 replaces the name, off 1 drops the event, id 0 keeps the name,
// and an event not listed passes unchanged. The init event was queued before the table arrived.
TEST_F(BatchTrackerTest, EventTableRenamesAndSwitchesOff) {
  collector.SetLoginReply(
      R"({"intervalTime":60,"poolSize":5,"loginRetryCount":1,"data":[)"
      R"({"id":17,"name":"Level_Start","off":0},{"id":3,"name":"Get_Coin","off":1},{"id":0,"name":"Withdraw","off":0}]})");
  LogIn();
  EXPECT_EQ(tracker->intervalTime(), 60);
  EXPECT_EQ(tracker->poolSize(), 5);
  EXPECT_EQ(tracker->loginRetryCount(), 1);
  hub.trackEvent("Level_Start");
  hub.trackEvent("Get_Coin");
  hub.trackEvent("Withdraw");
  hub.trackEvent("Level_Finish");
  EXPECT_EQ(Queued(), (std::vector<std::string>{"QuviDataTracker:Init", "17", "Withdraw", "Level_Finish"}));

  // A batch reply merges its entries: Level_Finish is switched off from now on.
  collector.SetBatchReply(R"({"data":[{"id":0,"name":"Level_Finish","off":1}]})");
  // The login reply raised the interval to 60 s, so 31 would no longer do.
  Advance(61);
  Step();
  ASSERT_EQ(collector.Requests(Collector::kBatch).size(), 1u);
  hub.trackEvent("Level_Finish");
  hub.trackEvent("Level_Start");
  // Level_Start still goes out as "17": the batch reply added to the table and did not replace it.
  EXPECT_EQ(Queued(), std::vector<std::string>{"17"});
}

// The queue file alone carries the events over; the second tracker must append to it, not begin a
// new one.
TEST_F(BatchTrackerTest, EventsQueuedInOneRunAreUploadedInTheNext) {
  tracker->Update();
  hub.trackEvent("Level_Start");
  hub.trackEvent("Level_Finish");
  Restart();
  // The new tracker has not been updated yet, so its own init event is still missing.
  EXPECT_EQ(Queued(), (std::vector<std::string>{"QuviDataTracker:Init", "Level_Start", "Level_Finish"}));
  LogIn();
  Advance(31);
  Step();
  auto batches = collector.Requests(Collector::kBatch);
  ASSERT_EQ(batches.size(), 1u);
  // The init event appears twice, once for each run.
  EXPECT_EQ(Uploaded(batches[0]), (std::vector<std::string>{"QuviDataTracker:Init", "Level_Start",
                                                            "Level_Finish", "QuviDataTracker:Init"}));
}

// The flush moves the queue to a separate in-flight file, so events arriving meanwhile start a new
// queue. On failure the two are joined with the older batch first, which keeps the order of
// events.
TEST_F(BatchTrackerTest, FailedUploadPutsTheBatchBackAheadOfNewerEvents) {
  LogIn();
  hub.trackEvent("A");
  collector.SetBatchMode(Collector::Mode::Fail);
  Advance(31);
  tracker->FixedUpdate();  // the batch is in flight, its reply not yet handled
  ASSERT_TRUE(tracker->batchInFlight());
  EXPECT_FALSE(fs::exists(tracker->EventBatchPath()));
  hub.trackEvent("B");  // queued while the batch is in flight
  world.http.Pump();
  EXPECT_FALSE(tracker->batchInFlight());
  EXPECT_FALSE(fs::exists(tracker->InFlightPath()));
  EXPECT_EQ(Queued(), (std::vector<std::string>{"QuviDataTracker:Init", "A", "B"}));

  collector.SetBatchMode(Collector::Mode::Serve);
  Advance(31);
  Step();
  auto batches = collector.Requests(Collector::kBatch);
  // The refused attempt counts as well: the collector saw the batch twice, the second time with B
  // added.
  ASSERT_EQ(batches.size(), 2u);
  EXPECT_EQ(Uploaded(batches[1]), (std::vector<std::string>{"QuviDataTracker:Init", "A", "B"}));
  EXPECT_FALSE(fs::exists(tracker->EventBatchPath()));
  EXPECT_FALSE(fs::exists(tracker->InFlightPath()));
}

// The in-flight file is what saves the batch here, as no reply will ever say how the upload went.
// The next run cannot know whether the collector received it, and sends it again.
TEST_F(BatchTrackerTest, BatchInFlightWhenTheRunEndedIsSentInTheNextRun) {
  LogIn();
  hub.trackEvent("A");
  Advance(31);
  tracker->FixedUpdate();
  ASSERT_TRUE(fs::exists(tracker->InFlightPath()));
  world.http.pending.clear();  // the run ends before the reply
  hub.trackEvent("B");
  Restart();
  // Merged back already at start-up, before the first Update, and ahead of B.
  EXPECT_FALSE(fs::exists(tracker->InFlightPath()));
  EXPECT_EQ(Queued(), (std::vector<std::string>{"QuviDataTracker:Init", "A", "B"}));
}

// The count includes the init event: 1 + 28 = 29 stays below the pool size of 30, and one more
// event reaches it. No time passes after the login, so only the count can cause the flush.
TEST_F(BatchTrackerTest, FullPoolFlushesBeforeTheInterval) {
  LogIn();
  for (int i = 0; i < 28; ++i) hub.trackEvent("E");
  Step();
  EXPECT_TRUE(collector.Requests(Collector::kBatch).empty());
  hub.trackEvent("E");  // with the init event, 30 queued in this run
  ASSERT_EQ(tracker->curSize(), 30);
  Step();
  auto batches = collector.Requests(Collector::kBatch);
  ASSERT_EQ(batches.size(), 1u);
  EXPECT_EQ(Uploaded(batches[0]).size(), 30u);
}

// A full pool asks for a flush on every step. Without a guard each step would send a login while
// the collector is failing.
TEST_F(BatchTrackerTest, AtMostOneLoginInFlightAndRetriesOnTheInterval) {
  collector.SetLoginMode(Collector::Mode::Fail);
  tracker->Update();
  for (int i = 0; i < 40; ++i) hub.trackEvent("E");  // pool full before any login reply
  // 100 steps of 0.02 s make 2 s: the full pool sends the first login at once, and its failure
  // must not bring on another within the interval.
  for (int i = 0; i < 100; ++i) {
    Advance(0.02);
    Step();
  }
  EXPECT_EQ(collector.Requests(Collector::kLogin).size(), 1u);
  EXPECT_FALSE(tracker->loginSuccess());
  // The pool stays full; the next login waits for the interval.
  Advance(30);
  for (int i = 0; i < 100; ++i) {
    Advance(0.02);
    Step();
  }
  // More than 30 s after the first login one retry went out, and the 2 s of steps since added no
  // other.
  EXPECT_EQ(collector.Requests(Collector::kLogin).size(), 2u);

  // A second login is refused while one is in flight.
  Advance(31);
  tracker->FixedUpdate();
  ASSERT_TRUE(tracker->loginInFlight());
  // The third login has been sent but not answered, so this direct call must send nothing.
  tracker->login();
  EXPECT_EQ(collector.Requests(Collector::kLogin).size(), 3u);
  world.http.Pump();
  EXPECT_FALSE(tracker->loginInFlight());
  EXPECT_TRUE(collector.Requests(Collector::kBatch).empty());
  // The 40 events and the init event.
  EXPECT_EQ(Queued().size(), 41u) << "nothing lost while the collector fails";
}

// The first run caches the login reply, and the second, whose login fails, takes interval, pool
// size and event table from that file.
TEST_F(BatchTrackerTest, FailedLoginFallsBackToTheCachedSettings) {
  collector.SetLoginReply(R"({"intervalTime":45,"poolSize":10,"loginRetryCount":2,"data":[{"id":9,"name":"X","off":0}]})");
  LogIn();
  collector.SetLoginMode(Collector::Mode::Fail);
  Restart();
  tracker->Update();
  // The new tracker starts with the default interval of 30 s; the cached 45 applies only after its
  // login has failed.
  Advance(31);
  Step();
  EXPECT_EQ(collector.Requests(Collector::kLogin).size(), 2u);
  EXPECT_FALSE(tracker->loginSuccess());
  EXPECT_EQ(tracker->intervalTime(), 45);
  EXPECT_EQ(tracker->poolSize(), 10);
  ASSERT_TRUE(tracker->dynamicEventKeys());
  EXPECT_EQ(tracker->dynamicEventKeys()->at("X").id, 9);
  // With a table there is no further login, and without a login reply no upload.
  hub.trackEvent("X");
  // Each pass exceeds the cached interval of 45 s, so a flush is due every time.
  for (int i = 0; i < 5; ++i) {
    Advance(50);
    Step();
  }
  EXPECT_EQ(collector.Requests(Collector::kLogin).size(), 2u);
  EXPECT_TRUE(collector.Requests(Collector::kBatch).empty());
  // The cached table is in use: X is queued under its id 9.
  EXPECT_EQ(Queued().back(), "9");
}

// A reply that cannot be read counts as a failed login. No login has succeeded before, so there
// are no cached settings to fall back on and the defaults stay.
TEST_F(BatchTrackerTest, UnreadableRepliesChangeNothing) {
  for (auto mode : {Collector::Mode::Bad, Collector::Mode::Empty}) {
    collector.SetLoginMode(mode);
    Restart();
    tracker->Update();
    Advance(31);
    Step();
    EXPECT_FALSE(tracker->loginSuccess());
    EXPECT_FALSE(tracker->dynamicEventKeys());
    EXPECT_EQ(tracker->intervalTime(), 30);
  }
  // Settings that would flush on every step are not taken.
  collector.SetLoginMode(Collector::Mode::Serve);
  // Unlike the replies above, this one is readable and the login succeeds; only the interval of 0
  // and the pool size of -1 are refused.
  collector.SetLoginReply(R"({"intervalTime":0,"poolSize":-1,"data":null})");
  Restart();
  LogIn();
  EXPECT_EQ(tracker->intervalTime(), 30);
  EXPECT_EQ(tracker->poolSize(), 30);
}

// The collector is stopped before the first login, so the request itself fails instead of being
// answered with an error.
TEST_F(BatchTrackerTest, NoCollectorAtAllLosesNothing) {
  collector.Stop();
  tracker->Update();
  hub.trackEvent("A");
  Advance(31);
  Step();
  EXPECT_FALSE(tracker->loginSuccess());
  EXPECT_EQ(Queued(), (std::vector<std::string>{"QuviDataTracker:Init", "A"}));
}

// The draw happens on the first Update with a configuration and holds for the rest of the run, so
// a run is tracked wholly or not at all.
TEST_F(BatchTrackerTest, SamplingDecidesOncePerRun) {
  struct Case {
    double probability, draw;
    bool tracks;
  };
  // A draw equal to the probability still tracks: 0.3 against 0.3 is in, 0.31 is out.
  for (const Case& c : std::vector<Case>{{1, 0.999, true}, {0, 0.5, false}, {0.3, 0.3, true}, {0.3, 0.31, false}}) {
    // The queue file outlives a restart, so the previous case's events have to go before counting.
    fs::remove(tracker->EventBatchPath());
    world.remote.config.probability = c.probability;
    world.nextRandom = c.draw;
    Restart();
    tracker->Update();
    EXPECT_TRUE(tracker->IsTrackInit());
    EXPECT_EQ(tracker->shouldTrack(), c.tracks) << c.probability << " " << c.draw;
    // A draw of 0 would track in each of these cases, so a second draw would show up in the cases
    // that expect none.
    world.nextRandom = 0;  // a later draw changes nothing
    tracker->Update();
    hub.trackEvent("E");
    // Two when sampled in: the init event and E.
    EXPECT_EQ(Queued().size(), c.tracks ? 2u : 0u);
    // The ad plugin is started only in runs that are sampled in.
    EXPECT_EQ(world.vendors.Named("AHPlugin.init").empty(), !c.tracks);
    world.vendors.calls.clear();
  }
}

// While the configuration is absent or switched off, Update leaves the sampling decision open, so
// a later Update can still make it.
TEST_F(BatchTrackerTest, NothingBeforeTheRemoteConfigurationOrWhenSwitchedOff) {
  world.remote.loaded = false;
  tracker->Update();
  EXPECT_FALSE(tracker->IsTrackInit());
  world.remote.loaded = true;
  world.remote.config.openDataTracker = false;
  tracker->Update();
  EXPECT_FALSE(tracker->IsTrackInit());
  world.remote.config.openDataTracker = true;
  tracker->Update();
  // The base channel has a switch of its own, tried while the main one is still on. After that the
  // main switch is turned off, which stops events even in a run already sampled in.
  world.remote.config.openDataTrackerBase = false;
  tracker->trackBase("Base_Reception", nullptr);
  world.remote.config.openDataTracker = false;
  hub.trackEvent("E");
  EXPECT_EQ(Queued(), std::vector<std::string>{"QuviDataTracker:Init"});
}

// Lets a test say which kind of full-screen ad is showing.
class ShowingAd : public IAdShowingFlags {
 public:
  bool reward = false, interstitial = false;
  bool isShowReward() const override { return reward; }
  bool isShowInterstitial() const override { return interstitial; }
};

// A full-screen ad takes the focus too, but the player has not left the game, so neither kind of
// ad may cause a flush. Logging in first matters, as without it no upload could happen in any
// case.
TEST_F(BatchTrackerTest, FocusLossFlushesUnlessAFullScreenAdShows) {
  LogIn();
  ShowingAd ads;
  IAdShowingFlags::Install(&ads);
  hub.trackEvent("E");
  ads.reward = true;
  tracker->OnApplicationFocus(false);
  ads.reward = false;
  ads.interstitial = true;
  tracker->OnApplicationFocus(false);
  world.http.Pump();
  EXPECT_TRUE(collector.Requests(Collector::kBatch).empty());
  ads.interstitial = false;
  // Gaining focus does not flush, even with no ad showing.
  tracker->OnApplicationFocus(true);
  EXPECT_TRUE(collector.Requests(Collector::kBatch).empty());
  tracker->OnApplicationFocus(false);
  world.http.Pump();
  EXPECT_EQ(collector.Requests(Collector::kBatch).size(), 1u);
  // The flags are a local object installed by pointer, so they must be taken out before the test
  // returns.
  IAdShowingFlags::Install(nullptr);
}

// Each case gives a callback record and the caller's own parameters, and compares the complete
// parameters of the queued event.
TEST_F(BatchTrackerTest, RevenueKeysAreCopiedFromTheCallbackRecord) {
  world.remote.config.showAtadInfoParameters = true;
  // The second name is in none of the records and must add nothing, not even an empty value.
  world.remote.config.atadInfoParameters = {"network_firm_id", "absent"};
  tracker->Update();
  struct Case {
    std::string callbackInfo;
    EventParams given, expected;
  };
  const std::string full =
      R"({"adsource_index":2,"adsource_price":0.5,"publisher_revenue":0.002,"adunit_format":"RewardedVideo","channel":"cn","network_firm_id":15})";
  const std::vector<Case> cases = {
      {full, {},
       {{"adsource_index", "2"}, {"adsource_price", "0.5"}, {"publisher_revenue", "0.002"},
        {"adunit_format", "RewardedVideo"}, {"channel", "cn"}, {"network_firm_id", "15"}}},
      // The caller's own values win.
      {full, {{"channel", "mine"}},
       {{"channel", "mine"}, {"adsource_index", "2"}, {"adsource_price", "0.5"},
        {"publisher_revenue", "0.002"}, {"adunit_format", "RewardedVideo"}, {"network_firm_id", "15"}}},
      // A missing key is skipped and the keys after it are still copied.
      {R"({"adsource_index":2,"adsource_price":0.5,"adunit_format":"Banner","channel":null})", {},
       {{"adsource_index", "2"}, {"adsource_price", "0.5"}, {"adunit_format", "Banner"}}},
      // An unreadable record adds nothing, the event is still queued.
      {"{not json", {{"p", "1"}}, {{"p", "1"}}},
  };
  for (const auto& c : cases) {
    // Clears the init event or the previous case's event, so that exactly one line is expected.
    fs::remove(tracker->EventBatchPath());
    EventParams atad{{"callbackInfo", c.callbackInfo}};
    hub.trackEvent("Uparpu_RewardedVideo_Show", &c.given, &atad);
    auto lines = world.lines.ReadTextToArray(tracker->EventBatchPath());
    // The size check also proves that the event is queued when its record is unreadable.
    ASSERT_TRUE(lines && lines->size() == 1) << c.callbackInfo;
    json expected = json::object();
    // The expectation is built as JSON, which makes the values texts: a price of 0.5 must be
    // queued as "0.5".
    for (const auto& [k, v] : c.expected) expected[k] = v;
    EXPECT_EQ(json::parse((*lines)[0])["extendParams"], expected) << c.callbackInfo;
  }
  // Switched off remotely: nothing is copied.
  world.remote.config.showAtadInfoParameters = false;
  fs::remove(tracker->EventBatchPath());
  EventParams atad{{"callbackInfo", full}};
  hub.trackEvent("Uparpu_RewardedVideo_Show", nullptr, &atad);
  EXPECT_EQ(json::parse((*world.lines.ReadTextToArray(tracker->EventBatchPath()))[0])["extendParams"],
            json::object());
}

// The plugin's parameters are added to the interstitial and rewarded video events, not to the
// banner event. They never replace the caller's values.
TEST_F(BatchTrackerTest, ExtraAdParametersForShowEventsOnly) {
  world.remote.config.openAH = true;
  world.vendors.ahParams = R"({"ah_id":"77","level":9})";
  tracker->Update();
  // Removes the init event, so the first line read is the interstitial's.
  fs::remove(tracker->EventBatchPath());
  hub.trackEvent("Uparpu_Interstitial_Show", EventParams{{"level", "3"}});
  hub.trackEvent("Uparpu_Banner_Show");
  world.vendors.ahParams = "[broken";
  hub.trackEvent("Uparpu_RewardedVideo_Show", EventParams{{"level", "4"}});
  auto lines = *world.lines.ReadTextToArray(tracker->EventBatchPath());
  ASSERT_EQ(lines.size(), 3u);
  // ah_id is added, while level stays "3" as the caller gave it and not the plugin's 9.
  EXPECT_EQ(json::parse(lines[0])["extendParams"], json::parse(R"({"level":"3","ah_id":"77"})"));
  EXPECT_EQ(json::parse(lines[1])["extendParams"], json::object());
  // The plugin's text was unreadable, so the event keeps just its own parameter.
  EXPECT_EQ(json::parse(lines[2])["extendParams"], json::parse(R"({"level":"4"})"));
  // Asked for the interstitial and the rewarded video; the banner did not ask at all.
  EXPECT_EQ(world.vendors.Named("AHPlugin.getAHParams").size(), 2u);
}

// Works on a parsed copy of the login body; the body that is sent keeps the real values.
TEST_F(BatchTrackerTest, IdentifiersAreHiddenFromLogLinesUnlessDebugging) {
  world.prefs.SetString("PlayerId", "p7");
  json hidden = HideIdentifiers(json::parse(tracker->BuildLoginData()));
  for (const char* key : {"deviceIdfa", "deviceUDID", "AndroidID", "OAID", "playerId"})
    EXPECT_EQ(hidden[key], "<hidden>") << key;
  EXPECT_EQ(hidden["IMEI"], "") << "an empty id shows as empty";
  EXPECT_EQ(hidden["deviceModel"], "Desktop");
}

}  // namespace
}  // namespace analytics
