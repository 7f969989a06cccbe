// Strategy D's daily red packet against the local red-packet server: a few a
// day, then refused without pay.
#include <gtest/gtest.h>

#include "redpacket/core/CGRed2GetTaskReward.h"
#include "redpacket/core/RedPacketServerFixture.h"

namespace {

namespace rp = quvi::cashRedPacket;

// Registers an account with the local server under strategy D, then claims one red packet more
// than the account's daily count allows. SetUp has to finish first, because its reply handler
// stores the account whose quota the test reads, together with the user id and token.
class Red4ServerTest : public redpacket_test::RedPacketServerTest {
 protected:
  void SetUp() override {
    RedPacketServerTest::SetUp();
    server_->SetStrategy("D");
    auto reg = std::make_shared<rp::CGRegister>();
    reg->SendMessage(5000).OnReply<rp::GCRegister>([](rp::GCRegister& reply) {
      rp::CGBase::UserStrategy(reply.userType);
      std::shared_ptr<rp::GCNewLogin> account = reply.gcNewLoginData();
      ASSERT_TRUE(account);
      rp::GCNewLogin::SetCurrent(account);
      rp::CGBase::UserId(account->id);
      rp::CGBase::PLAYER_TOKEN(account->token);
    });
    Pump();
    ASSERT_EQ(rp::CGBase::UserStrategy(), "D");
  }
};

TEST_F(Red4ServerTest, DailyRedPacketsRunOutAndAreThenRefusedWithoutPay) {
  const int daily = rp::GCNewLogin::Current()->surplusDailyRedCount;
  ASSERT_GT(daily, 0);
  std::vector<rp::GCRed2GetTaskReward> replies;
  // Runs daily + 1 times: with a quota of 3, claims 0 to 2 are paid and claim 3 is the refused
  // one.
  for (int i = 0; i <= daily; ++i) {
    auto claim = std::make_shared<rp::CGRed2GetTaskReward>(6, 0);
    claim->SendMessage(5000).OnReply<rp::GCRed2GetTaskReward>(
        [&](rp::GCRed2GetTaskReward& reply) { replies.push_back(reply); });
    Pump();
  }
  ASSERT_EQ(replies.size(), size_t(daily + 1));
  for (int i = 0; i < daily; ++i) {
    EXPECT_TRUE(replies[i].result);
    EXPECT_EQ(replies[i].type, 6);
    // The reply gives what is left after the claim, so a quota of 3 yields 2, 1, 0.
    EXPECT_EQ(replies[i].surplusDailyRedCount, daily - 1 - i);
    EXPECT_GT(replies[i].bonusNum, 0);
  }
  const auto& last = replies.back();
  EXPECT_FALSE(last.result);
  EXPECT_EQ(last.bonusNum, 0);
  EXPECT_EQ(last.surplusDailyRedCount, 0);
  // A refusal still reports the balance, unchanged since the last paid claim.
  EXPECT_DOUBLE_EQ(last.currentMoney, replies[daily - 1].currentMoney);
}

}  // namespace
