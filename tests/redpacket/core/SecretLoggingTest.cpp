// Secrets stay out of the log: the session token, the signature, the WeChat
// code and the keys are never written in full, and the advertising ids only
// with debug logging on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RedPacketServerFixture.h"
#include "platform/core/Log.h"
#include "redpacket/core/CGBindWechat.h"
#include "redpacket/core/CGGamePass.h"

namespace {

namespace rp = quvi::cashRedPacket;

class SecretLogging : public redpacket_test::RedPacketServerTest {
 protected:
  void SetUp() override {
    RedPacketServerTest::SetUp();
    listener_ = engine::Debug::AddLogListener([this](const engine::LogEntry& e) { lines_.emplace_back(e.text); });
  }
  void TearDown() override {
    engine::Debug::RemoveLogListener(listener_);
    rp::ReplyDispatcher::Instance().debugLog = false;
    RedPacketServerTest::TearDown();
  }
  bool Logged(const std::string& secret) const {
    for (const std::string& line : lines_)
      if (line.find(secret) != std::string::npos) return true;
    return false;
  }

  int listener_ = 0;
  std::vector<std::string> lines_;
};

TEST_F(SecretLogging, TokenSignatureCodeAndKeysNeverAppearInFull) {
  rp::RedPacketEnvironment::Instance().oaid = [] { return std::string("oaid-secret-2"); };
  rp::RedPacketEnvironment::Instance().debugLogging = [] { return false; };
  rp::ReplyDispatcher::Instance().debugLog = true;  // reply texts in the log, masked

  std::string token;
  std::make_shared<rp::CGRegister>("wx-code-secret")->SendMessage(5000).OnReply<rp::GCRegister>(
      [&](rp::GCRegister& r) {
        auto account = r.gcNewLoginData();
        token = account->token;
        rp::CGBase::UserId(account->id);
        rp::CGBase::PLAYER_TOKEN(token);
      });
  Pump();
  ASSERT_FALSE(token.empty());
  auto pass = std::make_shared<rp::CGGamePass>(1, 1);
  pass->SendMessage(5000);
  std::string sign;
  for (auto& [name, value] : rp::RedPacketNetworkManager::BuildHeaders(*pass, engine::JsonText(pass->BodyJson())))
    if (name == "sign") sign = value;
  std::make_shared<rp::CGBindWechat>("wx-bind-secret")->SendMessage(5000);
  Pump();

  EXPECT_FALSE(lines_.empty());
  EXPECT_FALSE(Logged(token));
  EXPECT_FALSE(Logged(sign));
  EXPECT_FALSE(Logged("wx-code-secret"));
  EXPECT_FALSE(Logged("wx-bind-secret"));
  EXPECT_FALSE(Logged(rp::RedPacketNetworkManager::SecretKey()));
  EXPECT_FALSE(Logged(rp::RedPacketEnvironment::Instance().signKey()));
  EXPECT_FALSE(Logged("oaid-secret-2"));

  // With debug logging on, the advertising ids are logged. (The device record,
  // idfa included, is made once per run, so only the OAID is checked here.)
  rp::RedPacketEnvironment::Instance().debugLogging = [] { return true; };
  rp::CGRegister again;
  EXPECT_TRUE(Logged("OAIDoaid-secret-2"));
}

}  // namespace
