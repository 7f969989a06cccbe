#pragma once
// Remote game-configuration host on 127.0.0.1 for tests and desktop runs.
// Serves one document on every GET path and can be told to misbehave: answer
// slowly, fail with HTTP 500, answer an empty body, hang until released, or
// serve a document that does not parse.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tools {

class ConfigHost {
 public:
  enum class Mode { Serve, Fail, Empty, Hang, Bad };

  ConfigHost() {
    // One request per connection, so stopping never waits on an idle keep-alive.
    server_.set_keep_alive_max_count(1);
    server_.Get(".*", [this](const httplib::Request& req, httplib::Response& res) { Handle(req, res); });
  }
  ~ConfigHost() { Stop(); }
  ConfigHost(const ConfigHost&) = delete;
  ConfigHost& operator=(const ConfigHost&) = delete;

  // Binds to a free port (or the given one) on 127.0.0.1 and serves in the background.
  bool Start(int port = 0) {
    port_ = port > 0 ? (server_.bind_to_port("127.0.0.1", port) ? port : -1)
                     : server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) return false;
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // Stop() before the loop runs would be lost: wait until it is serving.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!server_.is_running() && std::chrono::steady_clock::now() < until) std::this_thread::yield();
    return server_.is_running();
  }

  void Stop() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stopping_ = true;
    }
    released_.notify_all();
    if (thread_.joinable()) {
      server_.stop();
      thread_.join();
    }
  }

  int port() const { return port_; }
  std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

  void SetDocument(std::string text) {
    std::lock_guard<std::mutex> lock(mutex_);
    document_ = std::move(text);
  }
  // Changing the mode also releases requests that hang.
  void SetMode(Mode mode) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      mode_ = mode;
    }
    released_.notify_all();
  }
  void SetDelayMs(int ms) { delayMs_ = ms; }

  // Path and query text of every request seen, in arrival order.
  std::vector<std::string> Requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
  }
  size_t RequestCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_.size();
  }

 private:
  void Handle(const httplib::Request& req, httplib::Response& res) {
    std::string target = req.path;
    if (!req.params.empty()) {
      std::string query;
      for (const auto& [k, v] : req.params) query += (query.empty() ? "" : "&") + k + "=" + v;
      target += "?" + query;
    }
    std::unique_lock<std::mutex> lock(mutex_);
    requests_.push_back(target);
    if (delayMs_ > 0) {
      released_.wait_for(lock, std::chrono::milliseconds(delayMs_.load()), [this] { return stopping_; });
    }
    if (mode_ == Mode::Hang) {
      released_.wait(lock, [this] { return stopping_ || mode_ != Mode::Hang; });
      if (stopping_) {
        res.status = 503;
        return;
      }
    }
    switch (mode_) {
      case Mode::Serve:
        res.set_content(document_, "application/json");
        break;
      case Mode::Fail:
        res.status = 500;
        res.set_content("internal error", "text/plain");
        break;
      case Mode::Empty:
        res.status = 200;
        break;
      case Mode::Bad:
        res.set_content("{\"configs\": [ {\"userLabel\": ", "application/json");
        break;
      case Mode::Hang:
        break;
    }
  }

  httplib::Server server_;
  std::thread thread_;
  int port_ = -1;
  mutable std::mutex mutex_;
  std::condition_variable released_;
  bool stopping_ = false;
  Mode mode_ = Mode::Serve;
  std::atomic<int> delayMs_{0};
  std::string document_;
  std::vector<std::string> requests_;
};

}  // namespace tools
