// The app's analytics as the boot starts it: persistent objects, engine
// moments through the frame loop, vendor lines in the state directory.
#include "analytics/AnalyticsRuntime.h"

#include <gtest/gtest.h>

#include "analytics/AnalyticsFakes.h"
#include "analytics/TrackerComponents.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/GameObject.h"
#include "platform/core/Paths.h"
#include "platform/core/Scene.h"
#include "platform/core/Settings.h"
#include "platform/core/Time.h"
#include "platform/net/HttpClient.h"
#include "collector/Collector.h"
#include "framework/config/AppConfig.h"
#include "framework/config/DefaultGameConfig.h"
#include "framework/config/GameConfigHelper.h"

namespace analytics {
namespace {

// Starts and ends the runtime inside the inner block, then reads the vendor log it left in the
// temporary state directory. The scene is dropped while the runtime still lives, because the hub's
// object has to go first for the stop line to be written by a hub that still exists.
TEST(AnalyticsRuntimeTest, BootPutsTheHubAndTrackersOnPersistentObjects) {
  test::TempDir dir;
  // The state directory holds for the whole process, so the old value is kept and put back at the
  // end for the tests that follow.
  std::string previous = engine::Paths::StateDir();
  engine::Paths::SetStateDir(dir.str());
  auto scene = std::make_unique<engine::Scene>();
  engine::Time::Reset();
  {
    AnalyticsRuntime runtime;
    runtime.StartHub();
    // StartHub alone must install the hub as the global instance; the trackers are started later
    // and register with it.
    EXPECT_EQ(&DataTrackingManager::Instance(), &runtime.hub());
    EXPECT_EQ(AnalyticsRuntime::Current(), &runtime);
    runtime.StartTrackers();
    EXPECT_EQ(runtime.hub().batchTracker(), &runtime.batchTracker());
    EXPECT_TRUE(runtime.batchTracker().IsRegister());

    engine::GameObject* hubObject = engine::GameObject::Find("DataTrackingManager");
    engine::GameObject* batchObject = engine::GameObject::Find("QuviDataTracker");
    // An assertion rather than an expectation, since both pointers are dereferenced next.
    ASSERT_TRUE(hubObject && batchObject);
    EXPECT_TRUE(hubObject->persistent());
    EXPECT_TRUE(batchObject->persistent());
    EXPECT_NE(hubObject->GetComponent<DataTrackingManagerComponent>(), nullptr);
    EXPECT_NE(batchObject->GetComponent<QuviDataTrackerComponent>(), nullptr);

    engine::FrameLoop::Run(3);  // the hub's first frame sends "EnterGame"
    // The native side reaches the hub by message.
    EXPECT_TRUE(engine::SendMessage("DataTrackingManager", "NativeTrackEvent",
                                    R"({"eventName":"Uparpu_Banner_Show","parameters":{"p":"1"}})"));
    scene.reset();               // the hub's object goes: TalkingData stops
  }
  // Leaving the block destroyed the runtime, which must no longer be handed out as the current
  // one.
  EXPECT_EQ(AnalyticsRuntime::Current(), nullptr);
  std::string log = test::ReadFile(dir.str() + "vendor-analytics.log");
  // The match stops before the width's value, so it holds for any screen size.
  EXPECT_NE(log.find(R"(TalkingData.OnEvent ["EnterGame","",{"ScreenWidth":)"), std::string::npos) << log;
  EXPECT_NE(log.find(R"(TalkingData.OnEvent ["Uparpu_Banner_Show","",{"p":"1"}])"), std::string::npos) << log;
  EXPECT_NE(log.find("TalkingData.OnStop []"), std::string::npos) << log;
  engine::Paths::SetStateDir(previous);
}

// The running app's analytics against the collector: the remote
// configuration is published, the frame loop's fixed steps drive the flush
// timer, the engine's HTTP client carries login and upload.
TEST(AnalyticsRuntimeTest, RunningAppReportsToTheCollectorOnceTheConfigurationIsIn) {
  // Declared before the scene and the runtime, and so destroyed after them: the collector can
  // answer for as long as they send.
  tools::Collector collector;
  ASSERT_TRUE(collector.Start());
  test::TempDir dir;
  std::string previousState = engine::Paths::StateDir(), previousData = engine::Paths::DataDir();
  engine::Paths::SetStateDir(dir.str());
  engine::Paths::SetDataDir(TEST_DATA_DIR);
  framework::AppConfig::ResetForTests();
  framework::GameConfigHelper::ResetForTests();
  // The address is in the settings before the runtime is built, so that its tracker reports to
  // this local collector.
  engine::Settings::Set("analytics.collectorUrl", collector.BaseUrl());
  auto scene = std::make_unique<engine::Scene>();
  engine::Time::Reset();
  // Published by pointer further down, so it stands outside the inner block and outlives the
  // runtime.
  framework::DefaultGameConfig config;
  config.openDataTracker = true;
  {
    AnalyticsRuntime runtime;
    runtime.StartHub();
    runtime.StartTrackers();
    engine::FrameLoop::Run(10);
    EXPECT_TRUE(collector.Requests().empty()) << "nothing before the remote configuration";
    framework::GameConfigHelper::SetGameConfig(&config);
    engine::FrameLoop::Run(10);
    // If the tracker were not sampled in, Level_Start would not be queued and the loop below would
    // run to its limit in vain.
    ASSERT_TRUE(runtime.batchTracker().shouldTrack());
    DataTrackingManager::Instance().trackEvent("Level_Start", EventParams{{"level", "1"}});
    // Two flush intervals of 30 s at 60 frames a second, answers delivered between frames.
    for (int frame = 0; frame < 62 * 60 && collector.Requests(tools::Collector::kBatch).empty(); ++frame) {
      // The limit of 62 * 60 = 3720 frames is 62 simulated seconds: login falls due after about
      // 30, the upload after about 60, which leaves two to spare. The loop ends early once a batch
      // has arrived.
      engine::FrameLoop::Step();
      // Simulated time runs far ahead of real time. Without this wait the second interval could
      // end before the login's answer was there.
      engine::HttpClient::Instance().WaitUntilIdle(std::chrono::seconds(5));
    }
    ASSERT_EQ(collector.Requests(tools::Collector::kLogin).size(), 1u);
    auto batches = collector.Requests(tools::Collector::kBatch);
    ASSERT_EQ(batches.size(), 1u);
    engine::json body = engine::json::parse(batches[0].body);
    std::vector<std::string> names;
    for (const auto& e : body["batchTrackData"]) names.push_back(e["eventName"]);
    EXPECT_EQ(names, (std::vector<std::string>{"QuviDataTracker:Init", "Level_Start"}));
    // The first request the collector received is the login; both bodies must name the same
    // package.
    EXPECT_EQ(body["gamePackage"], engine::json::parse(collector.Requests()[0].body)["gamePackage"]);
    scene.reset();
  }
  // Answers still waiting are delivered here, before the configuration is reset, so that none is
  // left for a later test.
  engine::HttpClient::Instance().DeliverAll(std::chrono::seconds(5));
  framework::GameConfigHelper::ResetForTests();
  framework::AppConfig::ResetForTests();
  engine::Settings::Remove("analytics.collectorUrl");
  engine::Paths::SetStateDir(previousState);
  engine::Paths::SetDataDir(previousData);
}

}  // namespace
}  // namespace analytics
