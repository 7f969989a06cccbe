// The headless game process: from start to its first frame presented, the whole run of one
// frame (start, boot, frame, exit), and its peak memory (targets on this machine: first frame
// under 150 ms, peak under 40 MB).
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

// Starts the headless game as a child process ten times and watches its stderr through a pipe for
// the first-frame line. The time from just before the spawn to that line is the reported time; the
// child's exit then yields the whole-run time and peak memory. All runs share one state directory,
// so later runs find whatever earlier ones left in it.
extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

void BM_HeadlessStartToFirstFrame(benchmark::State& state) {
  const std::string binary = std::string(TEST_BINARY_DIR) + "/hexmerge";
  if (!std::filesystem::exists(binary)) {
    state.SkipWithError("build/hexmerge is missing");
    return;
  }
  // mkdtemp writes the chosen name over the X's, so this must be a writable array.
  char pattern[] = "/tmp/hexmerge-start-XXXXXX";
  if (!mkdtemp(pattern)) {
    state.SkipWithError("no temporary directory");
    return;
  }
  const std::string stateDir = pattern;
  std::vector<std::string> args = {binary,       "--headless", "--frames",     "1",
                                   "--state-dir", stateDir,     "--data-dir",   TEST_DATA_DIR,
                                   "--config",    "app.logFirstFrame=1"};
  // These pointers lead into the strings of args, which must stay alive and unchanged until the
  // last spawn. The closing null marks the end of the list.
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  long peakKb = 0;
  double wholeRun = 0;
  for (auto _ : state) {
    int fds[2];
    if (pipe(fds) != 0) {
      state.SkipWithError("no pipe");
      break;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    auto start = Clock::now();
    pid_t pid = 0;
    int spawned = posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent has to drop its own write end, or the pipe would never reach end of file and the
    // reading loop below would not finish.
    close(fds[1]);
    if (spawned != 0) {
      close(fds[0]);
      state.SkipWithError("cannot start build/hexmerge");
      break;
    }
    // Read the log until the first-frame line; keep draining so the child never blocks.
    std::FILE* in = fdopen(fds[0], "r");
    // The default time point doubles as "not seen yet", so only the first matching line sets it.
    Clock::time_point firstFrame{};
    char line[4096];
    while (std::fgets(line, sizeof line, in))
      if (firstFrame == Clock::time_point{} && std::string(line).find("first frame presented") != std::string::npos)
        firstFrame = Clock::now();
    std::fclose(in);
    int status = 0;
    rusage usage{};
    // wait4 reports the usage of this one child, so the peak is not mixed with that of earlier
    // runs.
    wait4(pid, &status, 0, &usage);
    auto end = Clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || firstFrame == Clock::time_point{}) {
      state.SkipWithError("build/hexmerge failed or logged no first frame");
      break;
    }
    // Manual time is given in seconds.
    state.SetIterationTime(std::chrono::duration<double>(firstFrame - start).count());
    // The slowest run is kept, not the mean.
    wholeRun = std::max(wholeRun, std::chrono::duration<double, std::milli>(end - start).count());
    peakKb = std::max(peakKb, usage.ru_maxrss);
  }
  // Linux gives ru_maxrss in kilobytes: 51200 becomes 50 MB.
  state.counters["peak_MB"] = double(peakKb) / 1024.0;
  state.counters["whole_run_ms"] = wholeRun;
  std::filesystem::remove_all(stateDir);
}
BENCHMARK(BM_HeadlessStartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
