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
#include "platform/core/Time.h"

namespace analytics {
namespace {

TEST(AnalyticsRuntimeTest, BootPutsTheHubAndTrackersOnPersistentObjects) {
  test::TempDir dir;
  std::string previous = engine::Paths::StateDir();
  engine::Paths::SetStateDir(dir.str());
  auto scene = std::make_unique<engine::Scene>();
  engine::Time::Reset();
  {
    AnalyticsRuntime runtime;
    runtime.StartHub();
    EXPECT_EQ(&DataTrackingManager::Instance(), &runtime.hub());
    EXPECT_EQ(AnalyticsRuntime::Current(), &runtime);
    runtime.StartTrackers();
    EXPECT_EQ(runtime.hub().batchTracker(), &runtime.batchTracker());
    EXPECT_TRUE(runtime.batchTracker().IsRegister());

    engine::GameObject* hubObject = engine::GameObject::Find("DataTrackingManager");
    engine::GameObject* batchObject = engine::GameObject::Find("QuviDataTracker");
    ASSERT_TRUE(hubObject && batchObject);
    EXPECT_TRUE(hubObject->persistent());
    EXPECT_TRUE(batchObject->persistent());
    EXPECT_NE(hubObject->GetComponent<DataTrackingManagerComponent>(), nullptr);
    EXPECT_NE(batchObject->GetComponent<QuviDataTrackerComponent>(), nullptr);

    engine::FrameLoop::Run(3);  // the hub's first frame sends "EnterGame"
    scene.reset();               // the hub's object goes: TalkingData stops
  }
  EXPECT_EQ(AnalyticsRuntime::Current(), nullptr);
  std::string log = test::ReadFile(dir.str() + "vendor-analytics.log");
  EXPECT_NE(log.find(R"(TalkingData.OnEvent ["EnterGame","",{"ScreenWidth":)"), std::string::npos) << log;
  EXPECT_NE(log.find("TalkingData.OnStop []"), std::string::npos) << log;
  engine::Paths::SetStateDir(previous);
}

}  // namespace
}  // namespace analytics
