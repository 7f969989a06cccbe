// config-host: serves a game-configuration document on 127.0.0.1 for desktop runs.
//   config-host --document FILE [--port N] [--mode serve|fail|empty|hang|bad] [--delay-ms N]
#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "config-host/ConfigHost.h"

namespace {
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }

int Usage() {
  std::fprintf(stderr,
               "usage: config-host --document FILE [--port N] [--mode serve|fail|empty|hang|bad] "
               "[--delay-ms N]\n");
  return 2;
}
}  // namespace

int main(int argc, char** argv) {
  std::string document;
  std::string mode = "serve";
  int port = 0;
  int delay = 0;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (i + 1 >= argc) return Usage();
    std::string value = argv[++i];
    // std::stoi throws invalid_argument for text without a number and out_of_range for one too
    // large; both derive from std::exception and end in the usage text.
    try {
      if (arg == "--document") document = value;
      else if (arg == "--port") port = std::stoi(value);
      else if (arg == "--mode") mode = value;
      else if (arg == "--delay-ms") delay = std::stoi(value);
      else return Usage();
    } catch (const std::exception&) {
      return Usage();
    }
  }
  tools::ConfigHost host;
  // Without --document the host keeps its empty document and Serve answers an empty body. The file
  // is read once here, so later edits to it are not served.
  if (!document.empty()) {
    std::ifstream in(document, std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "config-host: cannot read %s\n", document.c_str());
      return 1;
    }
    std::stringstream text;
    text << in.rdbuf();
    host.SetDocument(text.str());
  }
  using M = tools::ConfigHost::Mode;
  // The mode word is checked here, after the file was read, so an unreadable file is reported
  // (exit 1) before a wrong mode (exit 2).
  if (mode == "serve") host.SetMode(M::Serve);
  else if (mode == "fail") host.SetMode(M::Fail);
  else if (mode == "empty") host.SetMode(M::Empty);
  else if (mode == "hang") host.SetMode(M::Hang);
  else if (mode == "bad") host.SetMode(M::Bad);
  else return Usage();
  // Document, mode and delay are in place before Start, so the first request already gets them.
  host.SetDelayMs(delay);
  if (!host.Start(port)) {
    std::fprintf(stderr, "config-host: cannot bind 127.0.0.1:%d\n", port);
    return 1;
  }
  std::printf("config-host listening on %s\n", host.BaseUrl().c_str());
  std::fflush(stdout);
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  while (!g_stop) pause();
  host.Stop();
  return 0;
}
