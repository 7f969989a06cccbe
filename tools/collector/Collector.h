#pragma once
// Analytics collector double on 127.0.0.1 for tests and desktop runs. Answers
// the login ("/report/login") and the batch upload ("/report/batch/event"),
// whatever slashes precede them, records every request it receives, and can
// be told to fail (HTTP 500), answer an empty or a malformed body, per operation.
#include <httplib.h>

#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tools {

class Collector {
 public:
  enum class Mode { Serve, Fail, Empty, Bad };

  struct Request {
    std::string path;
    std::string body;
  };

  Collector() {
    // One request per connection, so stopping never waits out a kept-alive client.
    server_.set_keep_alive_max_count(1);
    server_.Post(".*", [this](const httplib::Request& req, httplib::Response& res) { Handle(req, res); });
  }
  ~Collector() { Stop(); }
  Collector(const Collector&) = delete;
  Collector& operator=(const Collector&) = delete;

  bool Start(int port = 0) {
    port_ = port > 0 ? (server_.bind_to_port("127.0.0.1", port) ? port : -1)
                     : server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) return false;
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // A stop before the listener runs would be lost, so wait for it.
    while (!server_.is_running()) std::this_thread::yield();
    return true;
  }

  void Stop() {
    if (thread_.joinable()) {
      server_.stop();
      thread_.join();
    }
  }

  int port() const { return port_; }
  // The base address as the app configures it: ending with "/".
  std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

  void SetLoginReply(std::string text) {
    std::lock_guard<std::mutex> lock(mutex_);
    loginReply_ = std::move(text);
  }
  void SetBatchReply(std::string text) {
    std::lock_guard<std::mutex> lock(mutex_);
    batchReply_ = std::move(text);
  }
  void SetLoginMode(Mode mode) {
    std::lock_guard<std::mutex> lock(mutex_);
    loginMode_ = mode;
  }
  void SetBatchMode(Mode mode) {
    std::lock_guard<std::mutex> lock(mutex_);
    batchMode_ = mode;
  }
  // Appends every request as "<path> <body>" to this file as well.
  void RecordTo(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    record_.open(path, std::ios::app | std::ios::binary);
  }

  std::vector<Request> Requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
  }
  std::vector<Request> Requests(const std::string& operation) const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<Request> out;
    for (const auto& r : requests_)
      if (EndsWith(r.path, operation)) out.push_back(r);
    return out;
  }

  static constexpr const char* kLogin = "/report/login";
  static constexpr const char* kBatch = "/report/batch/event";

 private:
  static bool EndsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
  }

  void Handle(const httplib::Request& req, httplib::Response& res) {
    std::lock_guard<std::mutex> lock(mutex_);
    requests_.push_back({req.path, req.body});
    if (record_) {
      record_ << req.path << ' ' << req.body << '\n';
      record_.flush();
    }
    bool login = EndsWith(req.path, kLogin);
    bool batch = EndsWith(req.path, kBatch);
    if (!login && !batch) {
      res.status = 404;
      return;
    }
    Mode mode = login ? loginMode_ : batchMode_;
    switch (mode) {
      case Mode::Serve:
        res.set_content(login ? loginReply_ : batchReply_, "application/json");
        break;
      case Mode::Fail:
        res.status = 500;
        res.set_content("internal error", "text/plain");
        break;
      case Mode::Empty:
        res.status = 200;
        break;
      case Mode::Bad:
        res.set_content("{\"intervalTime\": ", "application/json");
        break;
    }
  }

  httplib::Server server_;
  std::thread thread_;
  int port_ = -1;
  mutable std::mutex mutex_;
  std::string loginReply_ =
      R"({"intervalTime":30,"poolSize":30,"loginRetryCount":3,"data":[]})";
  std::string batchReply_ = R"({"data":[]})";
  Mode loginMode_ = Mode::Serve;
  Mode batchMode_ = Mode::Serve;
  std::vector<Request> requests_;
  std::ofstream record_;
};

}  // namespace tools
