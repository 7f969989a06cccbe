/*
 * Tests the hub that passes each event on to its registered trackers and to the vendor services.
 * Probe trackers record what arrives, and the fake world records vendor calls by name and
 * arguments, so a test acts on the hub and then compares both records. The main rules are that a
 * failing receiver never holds up the others, that a tracker class registers once, and that
 * start-up calls the services in a fixed order. Native messages and engine moments enter through
 * their own methods and end in the same records.
 */
#include "analytics/DataTrackingManager.h"

#include <gtest/gtest.h>

#include "analytics/AdjustDataTracker.h"
#include "analytics/QuviDataTracker.h"
#include "analytics/AnalyticsFakes.h"
#include "platform/core/Log.h"

namespace analytics {
namespace {

using test::AnalyticsWorld;
using json = engine::json;

// Remembers what reached it; may be told to throw.
class ProbeTracker : public DataTracker {
 public:
  // The optionals keep "no map" apart from "an empty map", a difference the tests check. The maps
  // are copied, since the tracker is only lent pointers.
  struct Event {
    std::string name, label;
    std::optional<EventParams> params, atad;
  };
  void init(const std::string&) override {}
  void login() override {
    ++logins;
    if (fail) throw std::runtime_error("probe down");
  }
  // Records first and throws afterwards, so a failing probe still shows that it was reached.
  void trackEvent(const std::string& n, const std::string& l, const EventParams* p,
                  const EventParams* a) override {
    events.push_back({n, l, p ? std::optional<EventParams>(*p) : std::nullopt,
                      a ? std::optional<EventParams>(*a) : std::nullopt});
    if (fail) throw std::runtime_error("probe down");
  }
  void trackLevel(const std::string& t, const std::string& l) override {
    levels.push_back(t + ":" + l);
    if (fail) throw std::runtime_error("probe down");
  }
  void userSet(const std::string& p) override {
    userSets.push_back(p);
    // A handler for std::exception alone would let this through; the hub has to catch whatever is
    // thrown.
    if (fail) throw 42;  // not even an exception class
  }
  bool fail = false;
  int logins = 0;
  std::vector<Event> events;
  std::vector<std::string> levels, userSets;
};
// A class of its own, because the hub refuses a second tracker of the same class and two plain
// probes could not both register.
class OtherProbe : public ProbeTracker {};

// The hub is built before a test fills in keys, so a test sets them first and then calls
// PrivateInit, which starts the services from them.
class HubTest : public ::testing::Test {
 protected:
  AnalyticsWorld world;
  DataTrackingManager hub{world.context};
};

TEST_F(HubTest, EventWithoutParametersReachesEverySinkWithoutAMap) {
  world.app.appFlyers = "af-key";
  hub.PrivateInit();
  ProbeTracker probe;
  hub.RegisterTracker(&probe);
  // Drops the start-up calls, leaving those of the event itself.
  world.vendors.calls.clear();

  hub.trackEvent("Level_Start");

  ASSERT_EQ(probe.events.size(), 1u);
  EXPECT_FALSE(probe.events[0].params.has_value());
  EXPECT_FALSE(probe.events[0].atad.has_value());
  auto td = world.vendors.Named("TalkingData.OnEvent");
  ASSERT_EQ(td.size(), 1u);
  // With neither label nor parameters the call carries the name alone.
  EXPECT_EQ(td[0].args, json::array({"Level_Start"}));
  auto af = world.vendors.Named("AppsFlyer.trackRichEvent");
  ASSERT_EQ(af.size(), 1u);
  // AppsFlyer, in contrast, still gets a second argument, which is null.
  EXPECT_TRUE(af[0].args[1].is_null());
}

// The label is read from the preferences, not passed by the caller. The keys go in as "b" then
// "a", so a sorting map on the way would show.
TEST_F(HubTest, ParametersAndLabelGoToTrackersAndTalkingData) {
  world.prefs.SetString("userLabel", "UserB");
  ProbeTracker probe;
  hub.RegisterTracker(&probe);
  EventParams params;
  params["b"] = "2";
  params["a"] = "1";
  EventParams atad;
  atad["callbackInfo"] = "{}";
  hub.trackEvent("Get_Coin", &params, &atad);

  ASSERT_EQ(probe.events.size(), 1u);
  EXPECT_EQ(probe.events[0].label, "UserB");
  EXPECT_EQ(probe.events[0].params->begin()->first, "b");  // caller's order kept
  EXPECT_EQ(probe.events[0].atad->at("callbackInfo"), "{}");
  auto td = world.vendors.Named("TalkingData.OnEvent");
  ASSERT_EQ(td.size(), 1u);
  // The ad information passed as the last argument reaches the probe but not TalkingData.
  EXPECT_EQ(td[0].args, json::parse(R"(["Get_Coin","UserB",{"b":"2","a":"1"}])"));
  // AppsFlyer stays silent without its key.
  EXPECT_TRUE(world.vendors.Named("AppsFlyer.trackRichEvent").empty());
}

// The failing probe is registered first, so everything checked afterwards is reached only if the
// hub goes on after the throw. Each of the four calls is tried, userSet with a thrown int.
TEST_F(HubTest, ThrowingTrackerStopsNeitherOtherTrackersNorVendors) {
  world.app.appFlyers = "af-key";
  hub.PrivateInit();
  ProbeTracker failing;
  failing.fail = true;
  OtherProbe after;
  hub.RegisterTracker(&failing);
  hub.RegisterTracker(&after);
  world.vendors.calls.clear();

  EXPECT_NO_THROW(hub.trackEvent("Withdraw"));
  EXPECT_NO_THROW(hub.userSet(EventParams{{"k", "v"}}));
  EXPECT_NO_THROW(hub.login());
  EXPECT_NO_THROW(hub.trackLevel("start", "3"));

  EXPECT_EQ(after.events.size(), 1u);
  // userSet hands the trackers the map as text, written with a space after the colon.
  EXPECT_EQ(after.userSets, std::vector<std::string>{"{\"k\": \"v\"}"});
  EXPECT_EQ(after.logins, 1);
  EXPECT_EQ(after.levels, std::vector<std::string>{"start:3"});
  EXPECT_EQ(world.vendors.Named("TalkingData.OnEvent").size(), 1u);
  EXPECT_EQ(world.vendors.Named("AppsFlyer.trackRichEvent").size(), 1u);
}

// The fake throws inside the TalkingData call; the tracker and AppsFlyer must still get the event
// once each.
TEST_F(HubTest, ThrowingVendorStopsNeitherTrackersNorTheOtherVendor) {
  world.app.appFlyers = "af-key";
  hub.PrivateInit();
  ProbeTracker probe;
  hub.RegisterTracker(&probe);
  world.vendors.throwOnTalkingDataEvent = true;
  EXPECT_NO_THROW(hub.trackEvent("Withdraw"));
  EXPECT_EQ(probe.events.size(), 1u);
  EXPECT_EQ(world.vendors.Named("AppsFlyer.trackRichEvent").size(), 1u);
}

TEST_F(HubTest, SecondTrackerOfAClassIsRefusedAndTheFirstKept) {
  ProbeTracker first, second;
  OtherProbe other;
  std::vector<std::string> errors;
  int id = engine::Debug::AddLogListener([&](const engine::LogEntry& e) {
    // Only error lines are kept, so other log output cannot disturb the comparison.
    if (e.level == engine::LogLevel::Error) errors.emplace_back(e.text);
  });
  hub.RegisterTracker(&first);
  hub.RegisterTracker(&second);
  engine::Debug::RemoveLogListener(id);
  // The message names the tracker's class without its namespace.
  EXPECT_EQ(errors, std::vector<std::string>{"Tracker [ProbeTracker] has been registered!"});
  hub.RegisterTracker(&other);
  // The first probe and the other class count; the refused one does not.
  EXPECT_EQ(hub.trackerCount(), 2u);
  hub.trackEvent("x");
  EXPECT_EQ(first.events.size(), 1u);
  EXPECT_TRUE(second.events.empty());
  EXPECT_EQ(other.events.size(), 1u);
}

// Compares the complete list of calls, so an added, missing or moved one fails. Within a service
// the order matters too: AppsFlyer gets its key and application id before init.
TEST_F(HubTest, StartUpCallsEachServiceInOrder) {
  world.app.talkingData = "td-key";
  world.app.channel = "huawei";
  world.app.appFlyers = "af-key";
  world.app.umeng = "um-key";
  world.app.rangers = "rg-id";
  hub.PrivateInit();
  EXPECT_EQ(world.vendors.Names(),
            (std::vector<std::string>{"TalkingData.SetLogEnabled", "TalkingData.OnStart",
                                      "TalkingData.SetExceptionReportEnabled", "AppsFlyer.setAppsFlyerKey",
                                      "AppsFlyer.setAppID", "AppsFlyer.init", "Umeng.init",
                                      "RangersAppLog.Init", "RangersAppLog.setEnableLog",
                                      "RangersAppLog.setEnablePlay"}));
  EXPECT_EQ(world.vendors.Named("TalkingData.OnStart")[0].args, json::array({"td-key", "huawei"}));
  EXPECT_EQ(world.vendors.Named("AppsFlyer.setAppID")[0].args, json::array({"com.hexmerge.game"}));
  EXPECT_EQ(world.vendors.Named("AppsFlyer.init")[0].args, json::array({"AppsFlyerTrackerCallbacks"}));
  EXPECT_EQ(world.vendors.Named("Umeng.init")[0].args, json::array({"huawei", "um-key"}));
  EXPECT_EQ(world.vendors.Named("RangersAppLog.Init")[0].args, json::array({"rg-id", "default"}));
  EXPECT_EQ(hub.appFlyersKey(), "af-key");
}

// A missing key keeps a service from being started, but TalkingData's event call does not depend
// on its key, unlike that of AppsFlyer.
TEST_F(HubTest, WithoutKeysNothingStartsYetEventsStillReachTalkingData) {
  hub.PrivateInit();
  EXPECT_TRUE(world.vendors.calls.empty());
  hub.trackEvent("EnterGame");
  EXPECT_EQ(world.vendors.Names(), std::vector<std::string>{"TalkingData.OnEvent"});
}

TEST_F(HubTest, NativeMessages) {
  ProbeTracker probe;
  hub.RegisterTracker(&probe);
  struct Case {
    const char* json;
    bool delivered;
    EventParams params, atad;
  };
  // Text that is empty, unreadable or without an event name is dropped without a throw. In the
  // full case the number 2 arrives as the text "2", since parameters are texts.
  const std::vector<Case> cases = {
      {"", false, {}, {}},
      {"not json", false, {}, {}},
      {R"({"parameters":{"a":"1"}})", false, {}, {}},
      {R"({"eventName":"Uparpu_Banner_Show","parameters":{"a":"1","n":2},"atadInfoParameters":{"callbackInfo":"{\"x\":1}"}})",
       true, {{"a", "1"}, {"n", "2"}}, {{"callbackInfo", "{\"x\":1}"}}},
      // A list where an object belongs gives empty parameters.
      {R"({"eventName":"Uparpu_Banner_Show","parameters":["a"]})", true, {}, {}},
  };
  for (const auto& c : cases) {
    probe.events.clear();
    hub.NativeTrackEvent(c.json);
    ASSERT_EQ(probe.events.size(), c.delivered ? 1u : 0u) << c.json;
    // Nothing was recorded for a dropped message, so there is no first event to look at.
    if (!c.delivered) continue;
    EXPECT_EQ(probe.events[0].name, "Uparpu_Banner_Show");
    EXPECT_EQ(*probe.events[0].params, c.params) << c.json;
    // Dereferencing holds even where the message had no ad information: the hub then passes an
    // empty map, not null.
    EXPECT_EQ(*probe.events[0].atad, c.atad) << c.json;
  }
  probe.events.clear();
  // This message is flat, without a parameters object. The hub sorts the fields itself: position
  // becomes a parameter, callbackInfo ad information.
  hub.IOSNativeTrackEvent(R"({"eventName":"Uparpu_Splash_Show","position":"home","callbackInfo":"{}"})");
  ASSERT_EQ(probe.events.size(), 1u);
  EXPECT_EQ(probe.events[0].params->at("position"), "home");
  EXPECT_EQ(probe.events[0].atad->at("callbackInfo"), "{}");
  hub.IOSNativeTrackEvent("{bad");
  // Still the one event from before: the broken message added nothing.
  EXPECT_EQ(probe.events.size(), 1u);
}

// Start must send EnterGame with the screen size as texts. Focus changes are then checked through
// the batch tracker's queue file, as the probe must not see them.
TEST_F(HubTest, EngineMomentsSendEnterAndBaseEvents) {
  ProbeTracker probe;
  hub.RegisterTracker(&probe);
  hub.Start();
  ASSERT_EQ(probe.events.size(), 1u);
  EXPECT_EQ(probe.events[0].name, "EnterGame");
  EXPECT_EQ(*probe.events[0].params, (EventParams{{"ScreenWidth", "540"}, {"ScreenHeight", "960"}}));

  // Focus changes go to the batch tracker's base channel only.
  QuviDataTracker batch(world.context);
  batch.DoSomething(&hub);
  batch.Update();  // sampled in
  hub.OnApplicationFocus(false);
  hub.OnApplicationFocus(true);
  // Neither focus change reached the probe, which still holds EnterGame alone.
  EXPECT_EQ(probe.events.size(), 1u);
  auto lines = world.lines.ReadTextToArray(batch.EventBatchPath());
  ASSERT_TRUE(lines);
  std::vector<std::string> names;
  for (const auto& l : *lines) names.push_back(json::parse(l)["eventName"]);
  // Losing focus queues Base_Backstage, regaining it Base_Reception. The tracker's own init event
  // comes first, queued when it was sampled in.
  EXPECT_EQ(names, (std::vector<std::string>{"QuviDataTracker:Init", "Base_Backstage", "Base_Reception"}));

  hub.OnDestroy();
  EXPECT_EQ(world.vendors.Named("TalkingData.OnStop").size(), 1u);
}

TEST_F(HubTest, InstanceStandsInUntilInstalled) {
  EXPECT_NO_THROW(DataTrackingManager::Instance().trackEvent("early"));
  DataTrackingManager::Install(&hub);
  EXPECT_EQ(&DataTrackingManager::Instance(), &hub);
  DataTrackingManager::Install(nullptr);
  EXPECT_NE(&DataTrackingManager::Instance(), &hub);
}

TEST_F(HubTest, RegisterAndLoginLinesNeedNoService) {
  world.app.trackingIO = "tio-key";
  hub.trackingIOManualInit();
  EXPECT_EQ(world.vendors.Named("TrackingIO.Init")[0].args, json::array({"tio-key", "default"}));
  world.device.androidId = "";
  EXPECT_NO_THROW(hub.trackingRegister());
  // The account made for a device without an Android id is kept.
  ASSERT_TRUE(world.prefs.HasKey("quvi_account"));
  // The generated account is 32 characters long and stored in the preferences, not just used once.
  EXPECT_EQ(world.prefs.GetString("quvi_account", "").size(), 32u);
}

}  // namespace
}  // namespace analytics
