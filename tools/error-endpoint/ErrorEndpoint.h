#pragma once
// Error-report endpoint on 127.0.0.1 for tests and desktop runs: accepts POST
// "/MusicError" over HTTPS (or plain HTTP when no certificate is given), checks
// the frame around the report text and keeps what arrived.
#include <httplib.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace tools {

class ErrorEndpoint {
 public:
  struct Received {
    std::string body;                   // the raw request body
    std::optional<std::string> report;  // the report text, when the frame is well formed
  };

  // With a certificate and key (PEM files) the endpoint speaks HTTPS.
  ErrorEndpoint(const std::string& certPath = "", const std::string& keyPath = "") {
    if (!certPath.empty())
      server_ = std::make_unique<httplib::SSLServer>(certPath.c_str(), keyPath.c_str());
    else
      server_ = std::make_unique<httplib::Server>();
    tls_ = !certPath.empty();
    // One request per connection, so stopping never waits on an idle keep-alive.
    server_->set_keep_alive_max_count(1);
    server_->Post("/MusicError", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard<std::mutex> lock(mutex_);
      received_.push_back({req.body, Unframe(req.body)});
      res.set_content("ok", "text/plain");
    });
  }
  ~ErrorEndpoint() { Stop(); }
  ErrorEndpoint(const ErrorEndpoint&) = delete;
  ErrorEndpoint& operator=(const ErrorEndpoint&) = delete;

  bool valid() const { return server_->is_valid(); }

  bool Start(int port = 0) {
    if (!server_->is_valid()) return false;
    port_ = port > 0 ? (server_->bind_to_port("127.0.0.1", port) ? port : -1)
                     : server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) return false;
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // Stop() before the loop runs would be lost: wait until it is serving.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!server_->is_running() && std::chrono::steady_clock::now() < until) std::this_thread::yield();
    return server_->is_running();
  }
  void Stop() {
    if (thread_.joinable()) {
      server_->stop();
      thread_.join();
    }
  }

  int port() const { return port_; }
  std::string Url() const {
    return std::string(tls_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_) + "/MusicError";
  }

  std::vector<Received> Reports() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return received_;
  }
  size_t Count() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return received_.size();
  }

  // The report inside a frame: short form = text + 4 zero bytes; long form =
  // 2 zero bytes, total length (big-endian 32 bits), text, 2 zero bytes.
  static std::optional<std::string> Unframe(const std::string& body) {
    const size_t n = body.size();
    if (n >= 8 && body[0] == 0 && body[1] == 0) {
      uint32_t total = (uint32_t(uint8_t(body[2])) << 24) | (uint32_t(uint8_t(body[3])) << 16) |
                       (uint32_t(uint8_t(body[4])) << 8) | uint32_t(uint8_t(body[5]));
      if (total == n && body[n - 1] == 0 && body[n - 2] == 0 && n - 8 >= 32764) return body.substr(6, n - 8);
    }
    if (n >= 4 && n - 4 < 32764 && body.compare(n - 4, 4, std::string(4, '\0')) == 0) return body.substr(0, n - 4);
    return std::nullopt;
  }

 private:
  std::unique_ptr<httplib::Server> server_;
  bool tls_ = false;
  std::thread thread_;
  int port_ = -1;
  mutable std::mutex mutex_;
  std::vector<Received> received_;
};

}  // namespace tools
