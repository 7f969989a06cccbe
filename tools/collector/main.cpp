// collector: analytics collector double on 127.0.0.1 for desktop runs.
//   collector [--port N] [--record FILE] [--login-mode serve|fail|empty|bad]
//             [--batch-mode serve|fail|empty|bad] [--login-reply JSON]
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <string>

#include "collector/Collector.h"

namespace {
// The handler may do little more than write a volatile sig_atomic_t, so it just raises this flag
// and main does the actual stopping.
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }

int Usage() {
  std::fprintf(stderr,
               "usage: collector [--port N] [--record FILE] [--login-mode serve|fail|empty|bad] "
               "[--batch-mode serve|fail|empty|bad] [--login-reply JSON]\n");
  return 2;
}

// On an unknown name mode is left untouched and false comes back; in main that makes the option's
// condition fail, so a bad mode word falls through to Usage().
bool ParseMode(const std::string& text, tools::Collector::Mode& mode) {
  using M = tools::Collector::Mode;
  if (text == "serve") mode = M::Serve;
  else if (text == "fail") mode = M::Fail;
  else if (text == "empty") mode = M::Empty;
  else if (text == "bad") mode = M::Bad;
  else return false;
  return true;
}
}  // namespace

int main(int argc, char** argv) {
  tools::Collector collector;
  int port = 0;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // Each option takes a value, so a last argument standing alone is a usage error, and argv[++i]
    // below stays within argc.
    if (i + 1 >= argc) return Usage();
    std::string value = argv[++i];
    tools::Collector::Mode mode;
    if (arg == "--port") {
      try {
        port = std::stoi(value);
      } catch (const std::exception&) {
        return Usage();
      }
    } else if (arg == "--record") {
      collector.RecordTo(value);
    } else if (arg == "--login-reply") {
      collector.SetLoginReply(value);
    } else if (arg == "--login-mode" && ParseMode(value, mode)) {
      collector.SetLoginMode(mode);
    } else if (arg == "--batch-mode" && ParseMode(value, mode)) {
      collector.SetBatchMode(mode);
    } else {
      return Usage();
    }
  }
  if (!collector.Start(port)) {
    std::fprintf(stderr, "collector: cannot bind 127.0.0.1:%d\n", port);
    return 1;
  }
  // With port 0 the real number is known once Start has bound, hence the URL comes from the
  // collector; the flush gets it out at once when stdout is a pipe.
  std::printf("collector listening on %s\n", collector.BaseUrl().c_str());
  std::fflush(stdout);
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  while (!g_stop) pause();
  collector.Stop();
  return 0;
}
