// The head-icon download: a time-out and a size cap, and the hub's refresh
// answering its callers with the icon or with none.
#include <gtest/gtest.h>
#include <httplib.h>

#include <thread>

#include "HubFixture.h"
#include "redpacket/core/GCNewLogin.h"

namespace hub_test {
namespace {

// Runs a small HTTP server on its own thread, so the real download code meets real answers.
class HeadIconTest : public HubFixture {
 protected:
  void SetUp() override {
    HubFixture::SetUp();
    http_.Get("/big.png", [](const httplib::Request&, httplib::Response& res) {
      // One byte over the limit, the smallest body that the cap must refuse.
      res.set_content(std::string(rp::RedPacketHubServices::kHeadIconMaxBytes + 1, 'x'), "image/png");
    });
    http_.Get("/text.png", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("not a picture", "image/png");
    });
    http_.set_keep_alive_max_count(1);  // one request per connection: stopping never waits on an idle one
    // Binding happens here and only the listening moves to the thread, so port_ is known before
    // Url() needs it.
    port_ = http_.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port_, 0);
    thread_ = std::thread([this] { http_.listen_after_bind(); });
    while (!http_.is_running()) std::this_thread::yield();
  }
  void TearDown() override {
    // Outstanding answers are delivered while the server still runs. Stopping it then lets join
    // return, and the join is needed because destroying a joinable thread ends the program.
    engine::HttpClient::Instance().DeliverAll(std::chrono::seconds(5));
    http_.stop();
    thread_.join();
    HubFixture::TearDown();
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

  httplib::Server http_;
  std::thread thread_;
  int port_ = 0;
};

TEST_F(HeadIconTest, OversizedOrUndecodableDownloadsGiveNoIcon) {
  // SetUp installed a download that answers null at once, with which this test would pass without
  // a single request.
  rp::RedPacketHubServices::Reset();  // the real download
  // The last path has no handler, so the server answers it with 404.
  for (const char* path : {"/big.png", "/text.png", "/missing.png"}) {
    bool answered = false;
    // A marker that is never dereferenced: got can become null only through the callback.
    const engine::HttpImage* got = reinterpret_cast<const engine::HttpImage*>(1);
    rp::RedPacketHubServices::Instance().downloadImage(Url(path), [&](const engine::HttpImage* image) {
      answered = true;
      got = image;
    });
    ASSERT_TRUE(engine::HttpClient::Instance().DeliverAll(std::chrono::seconds(10)));
    EXPECT_TRUE(answered) << path;
    EXPECT_EQ(got, nullptr) << path;
  }
}

TEST_F(HeadIconTest, RefreshAnswersWithNoIconWhenTheDownloadFails) {
  rp::GlobalRedPacketManager* hub = StartOffline("B");
  rp::RedPacketHubServices::Reset();
  hub->gcNewLogin = std::make_shared<rp::GCNewLogin>();
  hub->gcNewLogin->bindIcon = Url("/text.png");
  int ended = 0;
  // The event adds 100 and the callback 1, so a total of 1 means one answer and no change event.
  ScopedSubscription changed(rp::GlobalRedPacketManager::playerHeadIconChange().Subscribe([&] { ended += 100; }));
  hub->RefreshHeadIcon([&](const engine::HttpImage* icon) {
    EXPECT_EQ(icon, nullptr);
    ++ended;
  });
  ASSERT_TRUE(engine::HttpClient::Instance().DeliverAll(std::chrono::seconds(10)));
  EXPECT_EQ(ended, 1);
  // The listener is told even when there is no icon.
  EXPECT_EQ(listener_->headIcon, 1);
  EXPECT_EQ(hub->playerHeadIcon(), nullptr);
  // Without an address the answer comes at once.
  hub->gcNewLogin->bindIcon.clear();
  hub->RefreshHeadIcon([&](const engine::HttpImage*) { ++ended; });
  EXPECT_EQ(ended, 2);
  EXPECT_EQ(listener_->headIcon, 2);
}

}  // namespace
}  // namespace hub_test
