// The batch tracker's hot paths (targets on this machine, reported only):
// queueing one event (table lookup, JSON, one scrambled line appended) under
// 10 us, with the queue file growing by one line per event and never
// rewritten; and building the upload body of a 30-event batch.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "analytics/AnalyticsContext.h"
#include "analytics/DataTrackingManager.h"
#include "analytics/IAnalyticsClock.h"
#include "analytics/FrameworkServices.h"
#include "analytics/IRemoteTrackingConfig.h"
#include "analytics/QuviDataTracker.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"

namespace {

namespace fs = std::filesystem;
using namespace analytics;

struct Remote : IRemoteTrackingConfig, IRemoteConfigSource {
  bool shouldOpenDataTracker() const override { return true; }
  bool shouldOpenDataTrackerBase() const override { return true; }
  double shouldOpenDataTrackerProbability() const override { return 1; }
  bool getShowAtadInfoParameters() const override { return true; }
  std::vector<std::string> getAtadInfoParameters() const override { return {}; }
  bool shouldOpenAH() const override { return false; }
  bool shouldOpenThinkingDataTracker() const override { return true; }
  bool shouldOpenNativeTips() const override { return false; }
  int getTrackIOInit() const override { return 0; }
  int getOpenRedTimes() const override { return 5; }
  TrackIoConfig getTrackIoConfig() const override { return {}; }
  const IRemoteTrackingConfig* remote() const override { return this; }
};

struct Clock : IAnalyticsClock {
  int64_t CurrentTimeMillis() const override { return 1766740000000; }
  double EngineTime() const override { return 0; }
};

struct Bench {
  Bench() {
    engine::Debug::SetStderrEnabled(false);
    engine::Paths::SetDataDir(TEST_DATA_DIR);  // the line-file key of the built-in configuration
    dir = fs::temp_directory_path() / ("bench-analytics-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir);
    context.remoteConfig = &remote;
    context.lineFiles = &lines;
    context.clock = &clock;
    context.random01 = [] { return 0.0; };
    context.stateDir = dir.string() + "/";
    tracker.DoSomething(&hub);
    tracker.Update();
  }
  ~Bench() {
    fs::remove_all(dir);
    engine::Debug::SetStderrEnabled(true);
  }
  fs::path dir;
  Remote remote;
  FrameworkLineFileStore lines;
  Clock clock;
  AnalyticsContext context;
  DataTrackingManager hub{context};
  QuviDataTracker tracker{context};
};

void BM_QueueEvent(benchmark::State& state) {
  Bench bench;
  EventParams params{{"level", "12"}, {"score", "34560"}, {"position", "level_up"}};
  fs::remove(bench.tracker.EventBatchPath());
  int64_t events = 0;
  for (auto _ : state) {
    bench.tracker.track("Level_Finish", &params, nullptr);
    ++events;
  }
  // Bytes per queued event: one line each, the file is only ever appended to.
  auto size = fs::file_size(bench.tracker.EventBatchPath());
  state.counters["bytes_per_event"] = double(size) / double(events);
  state.SetItemsProcessed(events);
}
BENCHMARK(BM_QueueEvent)->Unit(benchmark::kMicrosecond);

void BM_BuildThirtyEventBatch(benchmark::State& state) {
  Bench bench;
  fs::remove(bench.tracker.EventBatchPath());
  EventParams params{{"level", "12"}, {"score", "34560"}, {"position", "level_up"}};
  for (int i = 0; i < 30; ++i) bench.tracker.track("Level_Finish", &params, nullptr);
  for (auto _ : state) {
    auto body = bench.tracker.BuildTrackData(bench.tracker.EventBatchPath());
    benchmark::DoNotOptimize(body);
  }
}
BENCHMARK(BM_BuildThirtyEventBatch)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
