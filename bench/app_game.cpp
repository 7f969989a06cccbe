// The whole app headless with its game screen, panels, overlay, ads and configuration
// chain: time from process start to the first frame (the board is drawn from the first
// frame on), CPU per frame of the running game screen with the software renderer, and
// peak memory. Targets on this machine, reported only: first frame under 150 ms, under
// 1 ms of CPU per frame, peak under 60 MB.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Run {
  bool ok = false;
  double firstFrameMs = 0;
  double cpuSeconds = 0;
  long peakKb = 0;
};

// One headless run of `frames` frames; the log is read for the first-frame line.
Run RunGame(int frames) {
  Run run;
  const std::string binary = std::string(TEST_BINARY_DIR) + "/hexmerge";
  char pattern[] = "/tmp/hexmerge-app-XXXXXX";
  if (!std::filesystem::exists(binary) || !mkdtemp(pattern)) return run;
  const std::string stateDir = pattern;
  std::vector<std::string> args = {binary,      "--headless",    "--frames", std::to_string(frames),
                                   "--seed",    "7",             "--state-dir", stateDir,
                                   "--data-dir", TEST_DATA_DIR, "--config", "app.logFirstFrame=1"};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  int fds[2];
  if (pipe(fds) != 0) return run;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  const auto start = Clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  if (spawned != 0) {
    close(fds[0]);
    return run;
  }
  std::FILE* in = fdopen(fds[0], "r");
  Clock::time_point firstFrame{};
  char line[4096];
  while (std::fgets(line, sizeof line, in))
    if (firstFrame == Clock::time_point{} && std::string(line).find("first frame presented") != std::string::npos)
      firstFrame = Clock::now();
  std::fclose(in);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  std::filesystem::remove_all(stateDir);
  run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && firstFrame != Clock::time_point{};
  run.firstFrameMs = std::chrono::duration<double, std::milli>(firstFrame - start).count();
  run.cpuSeconds = usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + usage.ru_stime.tv_sec +
                   usage.ru_stime.tv_usec / 1e6;
  run.peakKb = usage.ru_maxrss;
  return run;
}

void BM_AppHeadless(benchmark::State& state) {
  constexpr int kShort = 30, kLong = 630;
  double firstFrame = 0, perFrame = 0;
  long peak = 0;
  for (auto _ : state) {
    const Run a = RunGame(kShort), b = RunGame(kLong);
    if (!a.ok || !b.ok) {
      state.SkipWithError("build/hexmerge failed or logged no first frame");
      return;
    }
    firstFrame += a.firstFrameMs;
    perFrame += (b.cpuSeconds - a.cpuSeconds) / (kLong - kShort);
    peak = std::max(peak, b.peakKb);
  }
  const double n = double(state.iterations());
  state.counters["first_frame_ms"] = firstFrame / n;
  state.counters["cpu_ms_per_frame"] = perFrame / n * 1000.0;
  state.counters["peak_MB"] = double(peak) / 1024.0;
}
BENCHMARK(BM_AppHeadless)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
