#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace framework {

struct HTTPResponse {
  long statusCode = 0;
  std::string responseBytes;
  std::string error;
};

// One request over the engine's HTTP client (certificates always verified).
// The answer reaches the callback on the main thread.
class HTTPRequest {
 public:
  static constexpr long ERR_EXCEPTION = -1;

  HTTPRequest(std::string url, std::string method, int timeoutMs, std::function<void(const HTTPResponse&)> callback);

  void SetPostData(std::string text) { postBuilder = std::move(text); }
  void SetPostBytes(std::string bytes) { postBytes = std::move(bytes); }
  // Appends one URL-encoded form pair to the post text.
  void AddPostData(const std::string& key, const std::string& value);
  void AddHeader(const std::string& name, const std::string& value) { headers[name] = value; }
  void SetProxy(std::string host, int port) { proxyHost = std::move(host), proxyPort = port; }
  void ContentType(std::string type) { contentType = std::move(type); }

  // Sends the request; a failure to send reaches the callback with ERR_EXCEPTION.
  void Start();

  std::string url;
  int timeout = 5000;
  std::function<void(const HTTPResponse&)> callback;
  std::string method;
  std::string contentType;
  std::string proxyHost;
  int proxyPort = 0;
  long range = -1;
  std::string postBuilder;
  std::string postBytes;
  std::map<std::string, std::string> headers;
};

}  // namespace framework
