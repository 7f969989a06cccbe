#include "framework/net/HTTPRequest.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <exception>

#include "platform/core/Log.h"
#include "platform/net/HttpClient.h"

namespace framework {

namespace {
std::string UrlEncode(const std::string& text) {
  std::string out;
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      char buf[4];
      std::snprintf(buf, sizeof buf, "%%%02X", c);
      out += buf;
    }
  }
  return out;
}
}  // namespace

HTTPRequest::HTTPRequest(std::string url_, std::string method_, int timeoutMs,
                         std::function<void(const HTTPResponse&)> callback_)
    : url(std::move(url_)), timeout(timeoutMs), callback(std::move(callback_)), method(std::move(method_)) {
  std::transform(method.begin(), method.end(), method.begin(), [](unsigned char c) { return std::toupper(c); });
}

void HTTPRequest::AddPostData(const std::string& key, const std::string& value) {
  if (!postBuilder.empty()) postBuilder += "&";
  postBuilder += UrlEncode(key) + "=" + UrlEncode(value);
}

void HTTPRequest::Start() {
  auto deliver = [cb = callback](const engine::HttpResponse& r) {
    if (!cb) return;
    HTTPResponse response;
    response.statusCode = r.networkError ? ERR_EXCEPTION : r.status;
    response.responseBytes = r.body;
    if (!r.succeeded()) response.error = r.Describe();
    cb(response);
  };
  try {
    engine::HttpHeaders list;
    for (const auto& [name, value] : headers) list.emplace_back(name, value);
    if (!contentType.empty()) list.emplace_back("Content-Type", contentType);
    if (range >= 0) list.emplace_back("Range", "bytes=" + std::to_string(range) + "-");
    // Whole seconds, rounded up, so a short time-out never becomes "no limit".
    int seconds = timeout <= 0 ? 0 : (timeout + 999) / 1000;
    if (method == "POST") {
      std::string body = !postBytes.empty() ? postBytes : postBuilder;
      engine::HttpClient::Instance().Post(url, std::move(body), list, seconds, deliver);
    } else {
      engine::HttpClient::Instance().GetText(url, deliver, seconds);
    }
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("HttpRequest  Time  Out ") + e.what());
    if (callback) callback(HTTPResponse{ERR_EXCEPTION, "", e.what()});
  }
}

}  // namespace framework
