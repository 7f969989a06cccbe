#pragma once
// Test fixture for the red-packet core against the local red-packet server:
// the server runs in this process on a free port of 127.0.0.1 with the game's
// keys, the transport posts through the engine's HTTP client, and every test
// starts from an empty preference store and empty red-packet state.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "platform/net/HttpClient.h"
#include "platform/prefs/PlayerPrefs.h"
#include "redpacket-server/RedPacketServer.h"
#include "redpacket/core/CGBase.h"
#include "redpacket/core/CGLogin.h"
#include "redpacket/core/EngineRedPacketHttp.h"
#include "redpacket/core/CGRegister.h"
#include "redpacket/core/GCInitModel.h"
#include "redpacket/core/GCNewLogin.h"
#include "redpacket/core/RedPacketEnvironment.h"
#include "redpacket/core/RedPacketHubHooks.h"
#include "redpacket/core/RedPacketNetworkManager.h"
#include "redpacket/core/ReplyDispatcher.h"

namespace redpacket_test {

namespace rp = quvi::cashRedPacket;

// Resets everything the red-packet core keeps between requests.
inline void ResetRedPacketState() {
  engine::PlayerPrefs::DeleteAll();
  rp::RedPacketHubHooks::Reset();
  rp::RedPacketEnvironment::Reset();
  rp::ReplyDispatcher::Instance().Clear();
  rp::RedPacketNetworkManager::messsageBuffer().Clear();
  rp::RedPacketNetworkManager::SetHttp(nullptr);
  rp::GCInitModel::Reset();
  rp::GCRegister::Instance().reset();
  rp::GCLogin::Instance().reset();
  rp::GCNewLogin::SetCurrent(nullptr);
}

class RedPacketServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetRedPacketState();
    ASSERT_TRUE(rp::RedPacketEnvironment::LoadKeys(TEST_DATA_DIR));
    rpserver::ServerOptions options;
    options.strategy = "B";
    options.transportKey = rp::RedPacketNetworkManager::SecretKey();
    options.signKey = rp::RedPacketEnvironment::Instance().signKey();
    options.stallMs = 10000;
    server_ = std::make_unique<rpserver::RedPacketServer>(options);
    ASSERT_GT(server_->Start(), 0);
    std::string url = server_->BaseUrl();
    rp::RedPacketHubHooks::Instance().serverUrl = [url] { return url; };
    rp::RedPacketNetworkManager::Init();
    rp::RedPacketNetworkManager::SetHttp(std::make_shared<rp::EngineRedPacketHttp>());
  }

  void TearDown() override {
    engine::HttpClient::Instance().DeliverAll(std::chrono::seconds(5));
    server_->Stop();
    ResetRedPacketState();
  }

  // Delivers every answer in flight, then dispatches every queued reply.
  void Pump() {
    ASSERT_TRUE(engine::HttpClient::Instance().DeliverAll(std::chrono::seconds(10)));
    while (rp::ReplyDispatcher::Instance().DispatchOne(rp::RedPacketNetworkManager::messsageBuffer())) {
    }
  }

  std::unique_ptr<rpserver::RedPacketServer> server_;
};

}  // namespace redpacket_test
