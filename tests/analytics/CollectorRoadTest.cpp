// The batch tracker over the engine's HTTP client against the collector
// double, with every log line watched for identifiers.
#include <gtest/gtest.h>

#include <chrono>
#include <mutex>

#include "analytics/AnalyticsFakes.h"
#include "analytics/DataTrackingManager.h"
#include "analytics/EngineServices.h"
#include "analytics/QuviDataTracker.h"
#include "collector/Collector.h"
#include "platform/core/Log.h"
#include "platform/net/HttpClient.h"

namespace analytics {
namespace {

using test::AnalyticsWorld;
using tools::Collector;

// Runs its test with debug logging off and on. SetUp fills the context only after hub and tracker
// were built from it, so the test counts on both reading it when they need it.
class CollectorRoadTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(collector.Start());
    listener = engine::Debug::AddLogListener([this](const engine::LogEntry& entry) {
      // The lock lets log lines arrive on a thread other than the test's.
      std::lock_guard<std::mutex> lock(mutex);
      lines.emplace_back(entry.text);
    });
    world.prefs.SetString("PlayerId", "player-4711");
    world.context.http = &http;
    world.context.collectorUrl = collector.BaseUrl();
    world.context.debugLogging = GetParam();
  }
  // The listener captures this, so it has to go before the members it writes to.
  void TearDown() override { engine::Debug::RemoveLogListener(listener); }
  // On return the answers to whatever the step sent have been handled, so the next step sees their
  // effect.
  void Step(double seconds) {
    world.clock.engineTime += seconds;
    tracker.FixedUpdate();
    ASSERT_TRUE(engine::HttpClient::Instance().DeliverAll(std::chrono::seconds(10)));
  }
  // Counts lines, not occurrences: a line holding the text twice adds one.
  size_t LinesWith(const std::string& text) {
    std::lock_guard<std::mutex> lock(mutex);
    size_t n = 0;
    for (const auto& line : lines) n += line.find(text) != std::string::npos;
    return n;
  }

  Collector collector;
  AnalyticsWorld world;
  EngineHttpPoster http;
  DataTrackingManager hub{world.context};
  QuviDataTracker tracker{world.context};
  int listener = 0;
  std::mutex mutex;
  std::vector<std::string> lines;
};

TEST_P(CollectorRoadTest, LoginAndUploadWithIdentifiersOnlyInDebugLogs) {
  tracker.DoSomething(&hub);
  tracker.Update();
  hub.trackEvent("Level_Start", EventParams{{"level", "1"}});
  // 31 s passes the 30 s interval. The first flush finds no login and sends one; the second can
  // upload.
  Step(31);  // login
  ASSERT_TRUE(tracker.loginSuccess());
  Step(31);  // upload
  auto batches = collector.Requests(Collector::kBatch);
  ASSERT_EQ(batches.size(), 1u);
  EXPECT_EQ(batches[0].path, "//report/batch/event");
  EXPECT_NE(batches[0].body.find("\"playerId\":\"player-4711\""), std::string::npos);
  EXPECT_NE(collector.Requests(Collector::kLogin)[0].body.find("a1b2c3d4e5f60718"), std::string::npos);

  const bool debug = GetParam();
  // Proves that the upload was logged at all; on an empty log the checks for absent identifiers
  // would pass for nothing.
  ASSERT_GT(LinesWith("eventId:batchTrackData"), 0u);
  // The login body is never logged; the batch and the login line carry these.
  for (const char* id : {"udid-0001", "player-4711"}) EXPECT_EQ(LinesWith(id) > 0, debug) << id;
  if (!debug)
    for (const char* id : {"a1b2c3d4e5f60718", "oaid-7"}) EXPECT_EQ(LinesWith(id), 0u) << id;
}

INSTANTIATE_TEST_SUITE_P(DebugLogging, CollectorRoadTest, ::testing::Bool());

}  // namespace
}  // namespace analytics
