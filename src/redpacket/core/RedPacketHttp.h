#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quvi::cashRedPacket {

// The answer to one POST, delivered on the main thread.
struct RedPacketHttpReply {
  bool networkError = false;  // no HTTP answer at all (refused, time-out, ...)
  int status = 0;
  std::string body;
  std::string error;  // the client's error text
  std::vector<std::pair<std::string, std::string>> headers;

  // A reply header by name, ignoring case.
  std::optional<std::string> Header(const std::string& name) const;
  bool Ok() const { return !networkError && status >= 200 && status < 300; }
};

// The HTTP client the transport posts through. The real one wraps the
// engine's client; tests may drive their own. It adds no Content-Type or
// Expect header of its own and verifies server certificates as always.
class RedPacketHttp {
 public:
  virtual ~RedPacketHttp() = default;
  virtual void Post(const std::string& url, std::string body,
                    std::vector<std::pair<std::string, std::string>> headers, int timeoutSeconds,
                    std::function<void(RedPacketHttpReply)> done) = 0;
};

}  // namespace quvi::cashRedPacket
