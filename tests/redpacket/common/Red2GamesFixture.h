#pragma once
// The strategy-B window scene with the red-packet transport held in the test's
// hands: requests are recorded and never answered until the test fails them,
// and reply handlers are captured so a test delivers each reply when it wants.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/Instantiate.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/GameObject.h"
#include "platform/crypto/Random.h"
#include "redpacket/common/Red2WindowFixture.h"
#include "redpacket/core/RedPacketHttp.h"
#include "redpacket/core/RedPacketHubHooks.h"
#include "redpacket/core/RedPacketNetworkManager.h"

namespace red2_test {

class HeldHttp : public rp::RedPacketHttp {
 public:
  struct Post {
    std::string url;
    std::function<void(rp::RedPacketHttpReply)> done;
  };
  std::vector<Post> posts;
  void Post(const std::string& url, std::string, std::vector<std::pair<std::string, std::string>>, int,
            std::function<void(rp::RedPacketHttpReply)> done) override {
    posts.push_back({url, std::move(done)});
  }
  // The oldest unanswered request ends in a network error.
  void FailNext() {
    for (auto& p : posts)
      if (p.done) {
        auto done = std::move(p.done);
        p.done = nullptr;
        rp::RedPacketHttpReply reply;
        reply.networkError = true;
        reply.error = "refused";
        done(reply);
        return;
      }
  }
  int Sent(const std::string& path) const {
    int n = 0;
    for (const auto& p : posts) n += p.url.size() >= path.size() && p.url.compare(p.url.size() - path.size(), path.size(), path) == 0;
    return n;
  }
};

// The window manager, with every open recorded (class and parameter).
class RecordingWindows : public rp::RedPacketWindows {
 public:
  std::vector<std::pair<std::string, std::any>> opened;
  rp::RedPacketWindows& inner = rp::RedPacketWindowManager::Instance();
  bool Open(const std::string& c, const std::any& p) override {
    opened.emplace_back(c, p);
    return inner.Open(c, p);
  }
  void Close(const std::string& c) override { inner.Close(c); }
  bool IsOpen(const std::string& c) const override { return inner.IsOpen(c); }
  void RefreshAllData() override { inner.RefreshAllData(); }
  void OpenQueue(std::vector<Entry> entries) override { inner.OpenQueue(std::move(entries)); }
  int AddOpenAction(OpenAction action) override { return inner.AddOpenAction(std::move(action)); }
  void RemoveOpenAction(int id) override { inner.RemoveOpenAction(id); }
  int Count(const std::string& c) const {
    int n = 0;
    for (const auto& e : opened) n += e.first == c;
    return n;
  }
  template <class T>
  const T* Last(const std::string& c) const {
    for (auto it = opened.rbegin(); it != opened.rend(); ++it)
      if (it->first == c) return std::any_cast<T>(&it->second);
    return nullptr;
  }
};

class Red2GamesTest : public Red2WindowTest {
 protected:
  void SetUp() override {
    Red2WindowTest::SetUp();
    rp::RedPacketWindows::Install(&windows);
    http = std::make_shared<HeldHttp>();
    rp::RedPacketNetworkManager::SetHttp(http);
    rp::RedPacketHubHooks& hooks = rp::RedPacketHubHooks::Instance();
    hooks.serverUrl = [] { return std::string("http://127.0.0.1:9"); };
    hooks.addMessageEvent = [this](const std::string& type, rp::ReplyHandler handler, bool) {
      handlers[type] = std::move(handler);
    };
    account->totalPassCount = 1;
    account->surplusDrawNum = 3;
  }
  // Delivers a reply to the latest handler of its class, as the hub's pump does.
  bool Deliver(const std::string& replyClass, rp::GCBase& reply) {
    auto it = handlers.find("quvi.cashRedPacket." + replyClass);
    if (it == handlers.end()) return false;
    rp::ReplyHandler handler = it->second;
    handler(reply);
    return true;
  }
  // Game time in steps of 1/20 s, without drawing.
  void Seconds(double s) {
    for (double t = 0; t < s - 1e-9; t += 0.05) engine::FrameLoop::Step(0.05);
  }
  engine::Ref<engine::GameObject> Load(const std::string& path) {
    return engine::Instantiate(path, ui.root());
  }
  void TearDown() override {
    rp::RedPacketWindows::Install(&rp::RedPacketWindowManager::Instance());
    Red2WindowTest::TearDown();
  }
  RecordingWindows windows;
  std::shared_ptr<HeldHttp> http;
  std::map<std::string, rp::ReplyHandler> handlers;
};

}  // namespace red2_test
