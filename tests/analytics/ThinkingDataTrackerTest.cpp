/*
 * Sends events through the hub to the ThinkingData tracker and reads back the plugin calls that
 * the fake vendors recorded. On the way an event name is translated or dropped, and its properties
 * are built from stored user data, the app settings and the event's own parameters. Most tests
 * register the tracker directly; only the start-up tests go through DoSomething, which also
 * initialises the plugin. The last test covers the Adjust tracker, whose install status may be
 * answered later.
 */
#include "analytics/ThinkingDataTracker.h"

#include <gtest/gtest.h>

#include "analytics/AdjustDataTracker.h"
#include "analytics/AnalyticsFakes.h"
#include "analytics/DataTrackingManager.h"

namespace analytics {
namespace {

using test::AnalyticsWorld;
using json = engine::json;

class ThinkingDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The expected time strings are in UTC, so the process time zone is pinned; tzset makes the C
    // library take up the new value.
    setenv("TZ", "UTC", 1);
    tzset();
    world.app.tdKey = "td-key";
    world.app.tdUrl = "https://td.example";
    world.app.tdAppcode = "hex";
    world.prefs.SetString("Red_User_Type", "B");
  }
  // The properties of the one ThinkingData track call, parsed; null when none was made.
  json Tracked(const std::string& name, const EventParams* params, const EventParams* atad) {
    // Earlier calls are cleared so that the size check below counts this event alone. When it
    // returns null, lastName still holds the previous name.
    world.vendors.calls.clear();
    hub.trackEvent(name, params, atad);
    auto calls = world.vendors.Named("ThinkingData.track");
    if (calls.size() != 1) return nullptr;
    lastName = calls[0].args[0];
    std::string props = calls[0].args[1];
    // An empty property string would make json::parse throw. It comes back as "" instead, which
    // tests can tell from null: the call was made, but with no properties.
    return props.empty() ? json("") : json::parse(props);
  }

  AnalyticsWorld world;
  DataTrackingManager hub{world.context};
  ThinkingDataTracker tracker{world.context};
  std::string lastName;
};

TEST_F(ThinkingDataTest, StartUpRegistersInitsAndSendsAppActiveOnce) {
  tracker.DoSomething(&hub);
  EXPECT_EQ(hub.trackerCount(), 1u);
  auto init = world.vendors.Named("ThinkingData.init");
  ASSERT_EQ(init.size(), 1u);
  EXPECT_EQ(init[0].args, json::array({"td-key", "https://td.example", "hex@a1b2c3d4e5f60718"}));
  auto tracks = world.vendors.Named("ThinkingData.track");
  ASSERT_EQ(tracks.size(), 1u);
  EXPECT_EQ(tracks[0].args[0], "APP_Active");
  EXPECT_EQ(world.prefs.GetInt("APP_Active", 0), 1);

  // A later start: no second "APP_Active".
  DataTrackingManager hub2(world.context);
  // A fresh tracker on the same context stands for a restart: only the stored APP_Active flag
  // carries over.
  ThinkingDataTracker again(world.context);
  world.vendors.calls.clear();
  again.DoSomething(&hub2);
  EXPECT_TRUE(world.vendors.Named("ThinkingData.track").empty());
}

TEST_F(ThinkingDataTest, WithoutAKeyNothingStarts) {
  world.app.tdKey = "";
  tracker.DoSomething(&hub);
  EXPECT_EQ(hub.trackerCount(), 0u);
  EXPECT_TRUE(world.vendors.calls.empty());
}

TEST_F(ThinkingDataTest, RevenueIsScaledByCurrency) {
  // Registering without DoSomething keeps the plugin's init and the start-up event out of the
  // recorded calls.
  hub.RegisterTracker(&tracker);
  struct Case {
    const char* currency;
    double revenue, expected;
  };
  // Revenue is multiplied by 700 for USD (0.002 becomes 1.4) and by 100 for CNY (0.01 becomes
  // 1.0). The comparison allows a small tolerance because these products are floating point.
  for (const Case& c : std::vector<Case>{{"USD", 0.002, 1.4}, {"CNY", 0.01, 1.0}}) {
    json info = {{"network_firm_id", 15},       {"adsource_index", 1}, {"adsource_price", 12.5},
                 {"adsource_isheaderbidding", 1}, {"id", "imp-1"},     {"publisher_revenue", c.revenue},
                 {"currency", c.currency},        {"precision", "publisher_defined"},
                 {"network_placement_id", "p-9"}, {"adunit_format", "RewardedVideo"}};
    EventParams atad{{"callbackInfo", info.dump()}};
    json props = Tracked("Uparpu_RewardedVideo_Show", nullptr, &atad);
    ASSERT_TRUE(props.is_object()) << c.currency;
    EXPECT_EQ(lastName, "AD_Show_REWARD");
    EXPECT_NEAR(props["publisher_revenue"].get<double>(), c.expected, 1e-9) << c.currency;
    // Key order is checked too: base properties, then the fields taken from callbackInfo, then the
    // two app identifiers. The input's adunit_format is left out.
    std::vector<std::string> keys;
    for (const auto& [k, v] : props.items()) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{
                        "first_active_time", "format_first_active_time", "userType", "subUserType",
                        "appcode", "network_firm_id", "adsource_index", "adsource_price",
                        "adsource_isheaderbidding", "id", "publisher_revenue", "currency", "precision",
                        "network_placement_id", "packagename", "topon_appid"}));
    EXPECT_EQ(props["userType"], "B");
    EXPECT_EQ(props["appcode"], "hex");
    EXPECT_EQ(props["packagename"], "com.hexmerge.game");
    // The key is sent even with no ADManagerConfig stored; its value is then null.
    EXPECT_TRUE(props["topon_appid"].is_null());
  }
  world.prefs.SetString("ADManagerConfig", R"({"adID":"topon","appID":"a-123"})");
  EventParams atad{{"callbackInfo", R"({"currency":"CNY","publisher_revenue":0.5})"}};
  EXPECT_EQ(Tracked("Uparpu_Interstitial_Show", nullptr, &atad)["topon_appid"], "a-123");
  EventParams empty{{"callbackInfo", ""}};
  EXPECT_EQ(Tracked("Uparpu_Interstitial_Show", nullptr, &empty), json(""));
}

TEST_F(ThinkingDataTest, WithdrawalAmountAndForwardedParameters) {
  hub.RegisterTracker(&tracker);
  EventParams withdraw{{"withdrawalAmount", "0.3"}, {"tier", "2"}};
  json props = Tracked("Withdraw", &withdraw, nullptr);
  EXPECT_DOUBLE_EQ(props["withdrawalAmount"].get<double>(), 0.3);
  EXPECT_EQ(props["withdrawalAmountString"], "0.3");
  EXPECT_FALSE(props.contains("tier")) << "other parameters of a withdrawal are not sent";
  // The two forms differ only in the order of the date. The fake clock stands at 1766740000
  // seconds, which is 32800 seconds after midnight UTC, or 09:06:40.
  EXPECT_EQ(props["first_active_time"], "12/26/2025 09:06:40");
  EXPECT_EQ(props["format_first_active_time"], "2025/12/26 09:06:40");

  EventParams bad{{"withdrawalAmount", "0.3x"}};
  // Trailing text makes the whole amount invalid: 0.3 is not salvaged, and the event goes out with
  // an empty property string.
  EXPECT_EQ(Tracked("Withdraw", &bad, nullptr), json(""));

  EventParams level{{"level", "4"}};
  props = Tracked("Level_Start", &level, nullptr);
  EXPECT_EQ(props["level"], "4");
  // Events outside the forwarded list get the base properties only.
  props = Tracked("EnterGame", &level, nullptr);
  EXPECT_EQ(lastName, "APP_Open");
  EXPECT_FALSE(props.contains("level"));
  EXPECT_TRUE(props.contains("appcode"));
}

TEST_F(ThinkingDataTest, FirstActiveTimeIsWrittenOnce) {
  hub.RegisterTracker(&tracker);
  hub.trackEvent("not-in-the-table");
  std::string first = world.prefs.GetString("First_Active_Time", "");
  EXPECT_EQ(first, "12/26/2025 09:06:40");
  // One day later, so a second write would change the stored date.
  world.clock.millis += 86400000;
  hub.trackEvent("EnterGame");
  EXPECT_EQ(world.prefs.GetString("First_Active_Time", ""), first);
}

TEST_F(ThinkingDataTest, TableAndMarkerDecideWhatThinkingDataGets) {
  hub.RegisterTracker(&tracker);
  EXPECT_TRUE(Tracked("Uparpu_Banner_Unknown", nullptr, nullptr).is_null());
  EXPECT_FALSE(Tracked("My#S#Event", nullptr, nullptr).is_null());
  EXPECT_EQ(lastName, "MyEvent");
  // Switched off remotely: nothing; before the remote copy arrives: events pass.
  world.remote.config.openThinkingDataTracker = false;
  EXPECT_TRUE(Tracked("EnterGame", nullptr, nullptr).is_null());
  // The switch is still false here; it counts only once the remote configuration is loaded.
  world.remote.loaded = false;
  EXPECT_FALSE(Tracked("EnterGame", nullptr, nullptr).is_null());
}

TEST_F(ThinkingDataTest, UserSetGoesToThePlugin) {
  hub.RegisterTracker(&tracker);
  hub.userSet(EventParams{{"strategy", "B"}});
  auto calls = world.vendors.Named("ThinkingData.userSet");
  ASSERT_EQ(calls.size(), 1u);
  // The text is compared exactly, including the space after the colon.
  EXPECT_EQ(calls[0].args[0], "{\"strategy\": \"B\"}");
}

TEST(AdjustDataTrackerTest, InstallStatusFollowsTheStoredNetwork) {
  AnalyticsWorld world;
  DataTrackingManager hub(world.context);
  AdjustDataTracker adjust(world.context);
  adjust.DoSomething(&hub);
  EXPECT_EQ(hub.trackerCount(), 1u);
  EXPECT_EQ(adjust.initTime(), world.clock.millis);
  EXPECT_NO_THROW(hub.trackEvent("EnterGame"));
  EXPECT_TRUE(world.vendors.Named("ThinkingData.track").empty());

  std::vector<bool> answers;
  // The callback is kept until a network is set, then runs once. Setting another network does not
  // call it again; only the new request at the end gets false, and at once.
  adjust.GetInstallStatus([&](bool organic) { answers.push_back(organic); });
  EXPECT_TRUE(answers.empty()) << "unknown network: the answer waits";
  adjust.SetAdjustAttributionNetWork("Organic");
  EXPECT_EQ(answers, std::vector<bool>{true});
  adjust.SetAdjustAttributionNetWork("facebook");
  adjust.GetInstallStatus([&](bool organic) { answers.push_back(organic); });
  EXPECT_EQ(answers, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace analytics
