#pragma once
#include <functional>
#include <memory>
#include <string>

namespace framework {

// Outcome of one GET of the remote configuration.
struct FetchResult {
  bool ok = false;     // a 2xx reply arrived
  std::string error;   // why not, when !ok
  std::string body;
};

// How the configuration loader fetches its document; the real one goes through
// the engine's HTTP client, tests may put their own in its place.
class ConfigFetcher {
 public:
  virtual ~ConfigFetcher() = default;
  // Starts a GET; done runs later on the main thread (or never, for a request
  // that hangs: the loader applies its own time-out).
  virtual void Get(const std::string& url, int timeoutSeconds, std::function<void(FetchResult)> done) = 0;

  // The fetcher over the engine's HTTP client.
  static std::shared_ptr<ConfigFetcher> Http();
};

}  // namespace framework
