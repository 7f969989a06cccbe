// redpacket-server: the local red-packet server for tests and desktop runs.
//
//   redpacket-server --port N --strategy A..F [--data-dir DIR]
//                    [--fail PATH|all] [--stall PATH|all] [--stall-ms MS]
//                    [--bad-data KIND[:PATH]] [--fail-tips TEXT] [--verbose]
//
// The transport key and the signing key are read from the game's settings
// under DIR (default "data"): "Configs/RedPacketSettings.json" and
// "Configs/AppConfig.json". --port 0 picks a free port; the chosen port is
// printed on the first line of standard output.
#include <pthread.h>
#include <signal.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "redpacket-server/RedPacketServer.h"

namespace {

volatile std::sig_atomic_t g_stop = 0;

void OnSignal(int) { g_stop = 1; }

std::string ReadKey(const std::string& file, const char* key) {
  std::ifstream in(file);
  if (!in) return {};
  std::stringstream text;
  text << in.rdbuf();
  rpserver::Json json = rpserver::Json::parse(text.str(), nullptr, false);
  if (!json.is_object() || !json.contains(key) || !json[key].is_string()) return {};
  return json[key].get<std::string>();
}

int Usage() {
  std::fprintf(stderr,
               "usage: redpacket-server --port N --strategy A..F [--data-dir DIR]\n"
               "         [--fail PATH|all] [--stall PATH|all] [--stall-ms MS]\n"
               "         [--bad-data notbase64|notimestamp|tips|badjson|empty[:PATH]]\n"
               "         [--fail-tips TEXT] [--verbose]\n");
  return 2;
}

rpserver::Fault MakeFault(rpserver::FaultKind kind, const std::string& path) {
  rpserver::Fault f;
  f.kind = kind;
  f.path = path == "all" ? "" : path;
  return f;
}

}  // namespace

int main(int argc, char** argv) {
  rpserver::ServerOptions options;
  options.port = -1;
  std::string dataDir = "data";
  std::vector<rpserver::Fault> faults;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto next = [&]() -> std::string {
      if (i + 1 >= argc) return {};
      return argv[++i];
    };
    if (arg == "--port") {
      options.port = std::atoi(next().c_str());
    } else if (arg == "--strategy") {
      options.strategy = next();
      if (options.strategy.size() != 1 || options.strategy[0] < 'A' || options.strategy[0] > 'F')
        return Usage();
    } else if (arg == "--data-dir") {
      dataDir = next();
    } else if (arg == "--fail") {
      faults.push_back(MakeFault(rpserver::FaultKind::Status500, next()));
    } else if (arg == "--stall") {
      faults.push_back(MakeFault(rpserver::FaultKind::Stall, next()));
    } else if (arg == "--stall-ms") {
      options.stallMs = std::atoi(next().c_str());
    } else if (arg == "--bad-data") {
      std::string fault = next();
      std::string path;
      size_t colon = fault.find(':');
      if (colon != std::string::npos) {
        path = fault.substr(colon + 1);
        fault = fault.substr(0, colon);
      }
      rpserver::FaultKind kind = rpserver::ParseFaultKind(fault);
      if (kind == rpserver::FaultKind::None) return Usage();
      faults.push_back(MakeFault(kind, path.empty() ? "all" : path));
    } else if (arg == "--fail-tips") {
      options.failTips = next();
    } else if (arg == "--verbose") {
      options.verbose = true;
    } else {
      return Usage();
    }
  }
  if (options.port < 0) return Usage();

  options.transportKey = ReadKey(dataDir + "/Configs/RedPacketSettings.json", "transportKey");
  options.signKey = ReadKey(dataDir + "/Configs/AppConfig.json", "quviMd5Key");
  if (options.transportKey.empty() || options.signKey.empty()) {
    std::fprintf(stderr, "redpacket-server: keys not found under %s/Configs\n", dataDir.c_str());
    return 1;
  }

  rpserver::RedPacketServer server(options);
  for (auto& f : faults) server.AddFault(f);
  // Signals are blocked except inside sigsuspend, so none is lost between
  // the check and the wait.
  sigset_t blocked, waitMask;
  sigemptyset(&blocked);
  sigaddset(&blocked, SIGINT);
  sigaddset(&blocked, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &blocked, &waitMask);
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  int port = server.Start();
  if (port <= 0) {
    std::fprintf(stderr, "redpacket-server: cannot listen on 127.0.0.1:%d\n", options.port);
    return 1;
  }
  std::printf("%d\n", port);
  std::fflush(stdout);
  std::fprintf(stderr, "redpacket-server: strategy %s on 127.0.0.1:%d\n", options.strategy.c_str(), port);
  // Start() serves on its own thread; wait here until a signal stops it.
  while (!g_stop) sigsuspend(&waitMask);
  server.Stop();
  return 0;
}
