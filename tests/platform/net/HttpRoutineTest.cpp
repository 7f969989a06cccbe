// Routines that await HTTP replies, driven by the frame loop.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <thread>

#include "platform/EngineFixture.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/GameObject.h"
#include "platform/net/HttpClient.h"

using namespace engine;

namespace {

class Poster : public Component {
 public:
  // The three fields keep these defaults until the routine gets past its await, so a test can tell
  // a reply from silence.
  std::string reply;
  int frameOfReply = -1;
  bool resumed = false;

  // The url is taken by value because the coroutine outlives the call: the test passes a
  // temporary, and a reference to it would dangle after the first suspension. The client is a
  // reference and must outlive the routine.
  Routine Send(HttpClient& client, std::string url) {
    HttpResponse r = co_await client.Post(url, "ping", {}, 5);
    resumed = true;
    reply = r.body;
    frameOfReply = Time::frameCount();
  }
};

class HttpRoutineTest : public EngineFixture {
 protected:
  void SetUp() override {
    server_.set_tcp_nodelay(true);
    server_.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content("pong:" + req.body, "text/plain");
    });
    // Binding here, before the thread starts, fixes the port that Url() needs; listen_after_bind
    // blocks, hence its own thread.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!server_.is_running() && std::chrono::steady_clock::now() < deadline)
      std::this_thread::yield();
  }
  void TearDown() override {
    client_.reset();
    // stop() makes listen_after_bind return, without which join() would wait forever.
    server_.stop();
    thread_.join();
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/echo"; }

  // Steps frames until nothing is in flight and one more frame has run.
  void StepUntilAnswered() {
    ASSERT_TRUE(client_->WaitUntilIdle(std::chrono::seconds(10)));
    FrameLoop::Step();
  }

  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  std::unique_ptr<HttpClient> client_ = std::make_unique<HttpClient>();
};

}  // namespace

TEST_F(HttpRoutineTest, RoutineResumesInTheFrameTheReplyArrives) {
  Poster* poster = GameObject::Create("poster")->AddComponent<Poster>();
  FrameLoop::Step();
  poster->StartCoroutine(poster->Send(*client_, Url()));
  int sentIn = Time::frameCount();
  StepUntilAnswered();
  EXPECT_TRUE(poster->resumed);
  EXPECT_EQ(poster->reply, "pong:ping");
  EXPECT_GT(poster->frameOfReply, sentIn);
}

TEST_F(HttpRoutineTest, ReplyForADestroyedOwnerResumesNothing) {
  GameObject* object = GameObject::Create("poster");
  Poster* poster = object->AddComponent<Poster>();
  FrameLoop::Step();
  bool resumed = false;
  // The lambda captures nothing and takes all it needs as parameters, which the coroutine frame
  // copies. Captures would live in the closure, a temporary that dies at the end of this statement
  // while the routine is still suspended.
  poster->StartCoroutine([](HttpClient& client, std::string url, bool* resumed) -> Routine {
    co_await client.Post(url, "ping", {}, 5);
    *resumed = true;
  }(*client_, Url(), &resumed));
  Destroy(object);
  FrameLoop::Step();  // the object's memory goes at the end of this frame
  StepUntilAnswered();
  FrameLoop::Step();
  EXPECT_FALSE(resumed);
  EXPECT_EQ(client_->InFlight(), 0u);
}
