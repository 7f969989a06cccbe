// error-endpoint: receives framed error reports on 127.0.0.1 and prints them.
//   error-endpoint [--port N] [--cert FILE --key FILE]
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <string>

#include "error-endpoint/ErrorEndpoint.h"

namespace {
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }
int Usage() {
  std::fprintf(stderr, "usage: error-endpoint [--port N] [--cert FILE --key FILE]\n");
  return 2;
}
}  // namespace

int main(int argc, char** argv) {
  int port = 0;
  std::string cert, key;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (i + 1 >= argc) return Usage();
    std::string value = argv[++i];
    if (arg == "--port") {
      try {
        port = std::stoi(value);
      } catch (const std::exception&) {
        return Usage();
      }
    } else if (arg == "--cert") {
      cert = value;
    } else if (arg == "--key") {
      key = value;
    } else {
      return Usage();
    }
  }
  // Both or neither: with both empty the endpoint speaks plain HTTP, with both set HTTPS, and one
  // alone is a usage error.
  if (cert.empty() != key.empty()) return Usage();
  tools::ErrorEndpoint endpoint(cert, key);
  // valid() is false when the certificate or key could not be loaded, so that case and a failed
  // bind share the message below and exit code 1.
  if (!endpoint.valid() || !endpoint.Start(port)) {
    std::fprintf(stderr, "error-endpoint: cannot start on 127.0.0.1:%d\n", port);
    return 1;
  }
  std::printf("error-endpoint listening on %s\n", endpoint.Url().c_str());
  std::fflush(stdout);
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  // Index of the next report to print. It works because received reports are appended and not
  // removed, so each pass prints from shown up to the current end of the copied list.
  size_t shown = 0;
  while (!g_stop) {
    usleep(200 * 1000);
    auto reports = endpoint.Reports();
    for (; shown < reports.size(); ++shown) {
      const auto& r = reports[shown];
      if (r.report)
        std::printf("--- report (%zu bytes)\n%s", r.body.size(), r.report->c_str());
      else
        std::printf("--- malformed frame (%zu bytes)\n", r.body.size());
      std::fflush(stdout);
    }
  }
  endpoint.Stop();
  return 0;
}
