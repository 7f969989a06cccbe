#pragma once
#include <functional>
#include <string>

namespace analytics {

struct HttpPostResult {
  bool networkError = false;  // no reply at all (refused, time-out, DNS)
  int status = 0;             // HTTP status when a reply came
  std::string body;
  std::string error;          // text of the failure, empty on success

  bool ok() const { return !networkError && status >= 200 && status < 300; }
};

// Posts a raw body and answers later on the main thread, never inside Post.
class IHttpPoster {
 public:
  virtual ~IHttpPoster() = default;
  virtual void Post(const std::string& url, const std::string& body, int timeoutSeconds,
                    std::function<void(const HttpPostResult&)> done) = 0;
};

}  // namespace analytics
