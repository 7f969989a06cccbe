#include "framework/config/ConfigFetcher.h"

#include "platform/net/HttpClient.h"

namespace framework {

namespace {

class HttpConfigFetcher : public ConfigFetcher {
 public:
  void Get(const std::string& url, int timeoutSeconds, std::function<void(FetchResult)> done) override {
    engine::HttpClient::Instance().GetText(
        url,
        [done = std::move(done)](const engine::HttpResponse& response) {
          FetchResult result;
          result.ok = response.succeeded();
          if (!result.ok) result.error = response.Describe();
          result.body = response.body;
          done(std::move(result));
        },
        timeoutSeconds);
  }
};

}  // namespace

std::shared_ptr<ConfigFetcher> ConfigFetcher::Http() { return std::make_shared<HttpConfigFetcher>(); }

}  // namespace framework
