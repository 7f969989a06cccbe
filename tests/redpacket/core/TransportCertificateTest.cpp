// The transport installs no certificate check of its own: the HTTP client
// verifies the server's certificate and host name as always, so a server whose
// certificate names another host is refused before any request reaches it.
#include <gtest/gtest.h>

#include <httplib.h>

#include <filesystem>
#include <thread>

#include "RedPacketServerFixture.h"
#include "platform/net/TestCertificates.h"
#include "redpacket/core/CGGamePass.h"

namespace {

namespace rp = quvi::cashRedPacket;

class TransportCertificates : public ::testing::Test {
 protected:
  void SetUp() override {
    redpacket_test::ResetRedPacketState();
    dir_ = std::filesystem::temp_directory_path() / ("rp-certs-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    rp::RedPacketNetworkManager::SetHttp(std::make_shared<rp::EngineRedPacketHttp>());
  }
  void TearDown() override {
    engine::HttpClient::Instance().DeliverAll(std::chrono::seconds(5));
    engine::HttpClient::Instance().SetCaFile("");
    redpacket_test::ResetRedPacketState();
    std::filesystem::remove_all(dir_);
  }

  // Posts one request to an HTTPS server with the given certificate; returns
  // whether it reached the server and how many error events it raised.
  std::pair<int, int> PostTo(const testing_net::TestCertificates& certs) {
    httplib::SSLServer server(certs.serverCertFile.c_str(), certs.serverKeyFile.c_str());
    int reached = 0;
    server.Post(".*", [&](const httplib::Request&, httplib::Response& res) {
      ++reached;
      res.status = 500;
    });
    int port = server.bind_to_any_port("127.0.0.1");
    std::thread thread([&] { server.listen_after_bind(); });
    engine::HttpClient::Instance().SetCaFile(certs.caFile);
    std::string url = "https://127.0.0.1:" + std::to_string(port);
    rp::RedPacketHubHooks::Instance().serverUrl = [url] { return url; };
    int errors = 0;
    auto sub = rp::RedPacketNetworkManager::errorHandlerAction().Subscribe(
        [&](const std::shared_ptr<rp::CGBase>&) { ++errors; });
    std::make_shared<rp::CGGamePass>(1, 1)->SendMessage(5000);
    EXPECT_TRUE(engine::HttpClient::Instance().DeliverAll(std::chrono::seconds(10)));
    sub->Release();
    server.stop();
    thread.join();
    return {reached, errors};
  }

  std::filesystem::path dir_;
};

TEST_F(TransportCertificates, ServerCertificateForAnotherHostIsRefused) {
  auto good = testing_net::MakeTestCertificates(dir_.string(), "good-", "IP:127.0.0.1");
  auto wrongName = testing_net::MakeTestCertificates(dir_.string(), "name-", "DNS:other.invalid");
  // The trusted certificate for this address is accepted (the server then answers 500).
  EXPECT_EQ(PostTo(good), std::make_pair(1, 1));
  // Same CA trust, wrong host name: refused during the handshake.
  EXPECT_EQ(PostTo(wrongName), std::make_pair(0, 1));
}

}  // namespace
