// The headless game process: start to the end of its first frame (measured
// as a whole run of --frames 1, so it includes exit) and its peak memory
// (targets on this machine: under 150 ms and under 40 MB).
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

void BM_HeadlessStartToFirstFrame(benchmark::State& state) {
  const std::string binary = std::string(TEST_BINARY_DIR) + "/hexmerge";
  if (!std::filesystem::exists(binary)) {
    state.SkipWithError("build/hexmerge is missing");
    return;
  }
  char pattern[] = "/tmp/hexmerge-start-XXXXXX";
  if (!mkdtemp(pattern)) {
    state.SkipWithError("no temporary directory");
    return;
  }
  const std::string stateDir = pattern;
  std::vector<std::string> args = {binary, "--headless", "--frames", "1", "--state-dir", stateDir,
                                   "--data-dir", TEST_DATA_DIR};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  long peakKb = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, binary.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
      state.SkipWithError("cannot start build/hexmerge");
      break;
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("build/hexmerge failed");
      break;
    }
    peakKb = std::max(peakKb, usage.ru_maxrss);
  }
  state.counters["peak_MB"] = double(peakKb) / 1024.0;
  std::filesystem::remove_all(stateDir);
}
BENCHMARK(BM_HeadlessStartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
