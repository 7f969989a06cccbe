// Analytics over the framework's services: the scrambled line files and the
// published game configuration.
#include "analytics/FrameworkServices.h"

#include <gtest/gtest.h>

#include "analytics/AnalyticsFakes.h"
#include "analytics/DataTrackingManager.h"
#include "analytics/QuviDataTracker.h"
#include "framework/config/AppConfig.h"
#include "framework/config/DefaultGameConfig.h"
#include "framework/config/GameConfigHelper.h"
#include "framework/storage/JsonTextUtil.h"
#include "platform/core/Paths.h"

namespace analytics {
namespace {

using json = engine::json;

// Uses the fake world but replaces its line files and remote configuration with the framework's
// own. The application and game configuration are process-wide, so they are reset before and after
// each test; TearDown does so while config, which a test may have published by pointer, still
// exists.
class FrameworkServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousDataDir = engine::Paths::DataDir();
    engine::Paths::SetDataDir(TEST_DATA_DIR);
    framework::AppConfig::ResetForTests();
    framework::GameConfigHelper::ResetForTests();
    world.context.lineFiles = &lines;
    world.context.remoteConfig = &remote;
  }
  void TearDown() override {
    framework::GameConfigHelper::ResetForTests();
    framework::AppConfig::ResetForTests();
    engine::Paths::SetDataDir(previousDataDir);
  }

  std::string previousDataDir;
  test::AnalyticsWorld world;
  FrameworkLineFileStore lines;
  FrameworkRemoteConfig remote;
  framework::DefaultGameConfig config;
};

// Follows an event from publication of the configuration to the file on disk and back into an
// upload body.
TEST_F(FrameworkServicesTest, PublishedConfigurationSwitchesTheTrackerOn) {
  DataTrackingManager hub(world.context);
  QuviDataTracker tracker(world.context);
  tracker.DoSomething(&hub);
  config.openDataTracker = true;
  config.showAtadInfoParameters = true;
  // Names a further key to copy from the callback record; channel is copied without being listed.
  config.atadInfoParameters = std::vector<std::string>{"network_firm_id"};
  tracker.Update();
  EXPECT_FALSE(tracker.IsTrackInit()) << "nothing before the remote copy is published";
  framework::GameConfigHelper::SetGameConfig(&config);
  tracker.Update();
  ASSERT_TRUE(tracker.shouldTrack());
  EventParams atad{{"callbackInfo", R"({"network_firm_id":15,"channel":"cn"})"}};
  hub.trackEvent("Uparpu_RewardedVideo_Show", nullptr, &atad);

  // Each queued event is one scrambled line followed by an empty line.
  std::string raw = test::ReadFile(tracker.EventBatchPath());
  std::vector<std::string> records;
  std::stringstream in(raw);
  std::string line, blank;
  // Reads two lines a turn, the scrambled record and its empty partner; a missing partner fails
  // the test.
  while (std::getline(in, line)) {
    ASSERT_TRUE(std::getline(in, blank));
    EXPECT_EQ(blank, "");
    // The test undoes the scrambling itself, so the file's form is checked apart from the store's
    // own reader.
    auto text = framework::JsonTextUtil::DecryptNew(line, "5820371946");
    ASSERT_TRUE(text);
    records.push_back(*text);
  }
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(json::parse(records[0])["eventName"], "QuviDataTracker:Init");
  // The number 15 has become the text "15", as parameters are texts.
  EXPECT_EQ(json::parse(records[1])["extendParams"], json::parse(R"({"channel":"cn","network_firm_id":"15"})"));

  // A torn last line is skipped; the records before it are kept.
  { std::ofstream(tracker.EventBatchPath(), std::ios::app) << "eyJldmVudE5hbWUi"; }
  auto read = lines.ReadTextToArray(tracker.EventBatchPath());
  ASSERT_TRUE(read);
  EXPECT_EQ(read->size(), 3u);  // the torn line decodes to text that is not a record
  auto body = tracker.BuildTrackData(tracker.EventBatchPath());
  ASSERT_TRUE(body);
  // The store returned three lines, but the body holds two: building it drops what does not parse
  // as a record.
  EXPECT_EQ(json::parse(*body)["batchTrackData"].size(), 2u);
}

// Checks that rule settings pass unchanged from the framework's configuration to the view the
// trackers read.
TEST_F(FrameworkServicesTest, RuleSettingsComeThroughTheView) {
  framework::TrackIoConfig rules;
  rules.TrackIOEval = std::vector<std::string>{"times>=3"};
  rules.RV10Ecpm = 80;
  config.trackIoConfig = rules;
  config.OpenRedTimes = 7;
  // Called after the fields are set. A second call with the same configuration must return the
  // same pointer, so callers can hold on to it.
  const IRemoteTrackingConfig* view = remote.Keep(config);
  EXPECT_EQ(view, remote.Keep(config)) << "one lasting view per configuration";
  EXPECT_EQ(view->getOpenRedTimes(), 7);
  TrackIoConfig mapped = view->getTrackIoConfig();
  EXPECT_EQ(mapped.TrackIOEval, std::vector<std::string>{"times>=3"});
  // A list that was never set comes through as an empty one, so readers need no check for absence.
  EXPECT_TRUE(mapped.TrackIOEvents.empty());
  EXPECT_DOUBLE_EQ(mapped.RV10Ecpm, 80);
  framework::DefaultGameConfig bare;
  // A configuration without a rule record still gives usable numbers, here 50 in place of the 80
  // set above.
  EXPECT_DOUBLE_EQ(remote.Keep(bare)->getTrackIoConfig().RV10Ecpm, 50.0) << "defaults without a record";
}

// The answers come from the test data directory chosen in SetUp. An event without an entry gives
// no value, not an empty name.
TEST_F(FrameworkServicesTest, ApplicationConfigurationAnswersTheBuiltInTables) {
  FrameworkAppConfig app;
  EXPECT_EQ(app.GetThinkingdatEvent("EnterGame"), std::optional<std::string>("APP_Open"));
  EXPECT_EQ(app.GetThinkingdatEvent("Nope"), std::nullopt);
  EXPECT_EQ(app.applicationID(), "com.hexmerge.game");
  EXPECT_FALSE(app.debug());
}

}  // namespace
}  // namespace analytics
