// The end-of-frame write of 100 changed preference keys (target on this machine: under 1 ms).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/prefs/PrefsStore.h"

namespace {

// Fills a store in a temporary directory with 1,000 integer keys, then times only the flush that
// follows each round of 100 changes.
void BM_FlushHundredChangedKeys(benchmark::State& state) {
  char pattern[] = "/tmp/prefs-bench-XXXXXX";
  if (!mkdtemp(pattern)) {
    state.SkipWithError("no temporary directory");
    return;
  }
  std::string dir = pattern;
  {
    // The inner scope destroys the store before its directory is removed.
    engine::PrefsStore store(dir + "/prefs.sqlite");
    std::vector<std::string> keys;
    for (int i = 0; i < 1000; ++i) keys.push_back("key_" + std::to_string(i));
    for (const auto& key : keys) store.Set(key, 0);
    store.Flush();
    int frame = 0;
    for (auto _ : state) {
      state.PauseTiming();
      ++frame;
      for (int i = 0; i < 100; ++i) {
        // The window moves on by 100 keys a round: round 1 changes keys 100 to 199, round 10 wraps
        // to 0 to 99. The round number is part of each value, so a key's next visit brings a new
        // value.
        const std::string& key = keys[(frame * 100 + i) % keys.size()];
        if (i % 3 == 0) store.Set(key, frame);
        else if (i % 3 == 1) store.Set(key, static_cast<float>(frame) * 0.5f);
        else store.Set(key, std::string("value ") + std::to_string(frame));
      }
      state.ResumeTiming();
      if (!store.Flush()) state.SkipWithError("flush failed");
    }
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_FlushHundredChangedKeys)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
