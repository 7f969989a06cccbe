// Reply logic kept in the message classes, driven through the reply
// dispatcher with reply texts as the server would send them.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "RedPacketServerFixture.h"
#include "redpacket/core/CGADCount.h"
#include "redpacket/core/CGCash.h"
#include "redpacket/core/CGConvertGold.h"
#include "redpacket/core/CGGamePass.h"
#include "redpacket/core/CGRed2GetTaskReward.h"
#include "redpacket/core/CGRed3Lottery.h"
#include "redpacket/core/CGRed4Sign.h"
#include "redpacket/core/CGRed6CaptchaCheck.h"
#include "redpacket/core/CGRed6RequestRed.h"
#include "redpacket/core/Red6ReceiveRedPacketParams.h"

namespace {

namespace rp = quvi::cashRedPacket;

class ReplyHandlers : public ::testing::Test {
 protected:
  void SetUp() override {
    // Clears the shared singletons first, so that the hooks installed below start from a known
    // state and are not wiped afterwards.
    redpacket_test::ResetRedPacketState();
    rp::RedPacketHubHooks& hooks = rp::RedPacketHubHooks::Instance();
    hooks.showTip = [this](const std::string& text) { tips.push_back(text); };
    hooks.openWindow = [this](const std::string& window, const std::any& param) {
      windows.push_back(window);
      lastParam = param;
    };
    // Actions and raised events go into one list in call order, so a check on that list sees both.
    hooks.run = [this](const std::string& action, const std::any&) { actions.push_back(action); };
    hooks.raiseEvent = [this](const std::string& name) { actions.push_back(name); };
    // Keeps the parameters of the last call for each event name; an earlier call with the same
    // name is overwritten.
    hooks.trackEvent = [this](const std::string& name, const std::map<std::string, std::string>& p) {
      tracked[name] = p;
    };
    hooks.setNumberBadge = [this](const std::string& kind, int n) { badges[kind] = n; };
    // Ignores the delay and runs the action at once, so a test can check delayed effects right
    // after the reply.
    hooks.delayUnscaled = [](float, std::function<void()> action) { action(); };
    // The fixture keeps a pointer to the same account object that the handlers change, so tests
    // can read the results from it directly.
    account = std::make_shared<rp::GCNewLogin>();
    rp::GCNewLogin::SetCurrent(account);
  }
  // The hooks capture this fixture, so the reset runs while it is still alive.
  void TearDown() override { redpacket_test::ResetRedPacketState(); }

  // Takes the short reply name and adds the namespace, since the dispatcher is given full names
  // here.
  void Reply(const std::string& type, const std::string& text) {
    rp::ReplyDispatcher::Instance().Dispatch({"quvi.cashRedPacket." + type, text});
  }

  std::shared_ptr<rp::GCNewLogin> account;
  std::vector<std::string> tips, windows, actions;
  std::any lastParam;
  std::map<std::string, std::map<std::string, std::string>> tracked;
  std::map<std::string, int> badges;
};

TEST_F(ReplyHandlers, RefusedSignInShowsNoRewardAndChangesNothing) {
  int ended = 0;
  rp::CGRed4Sign::SendSevenSignMsg([&] { ++ended; });  // fails at once (no HTTP client); the handler stays
  account->currentMoney = 1.0;
  // Every field differs from the account's present value, so copying any checked one from a
  // refused reply would be noticed.
  Reply("GCRed4Sign", R"({"result":false,"signType":2,"bonusNum":0.5,"currentMoney":9.0,"sevenDaysHadSign":true})");
  EXPECT_TRUE(tips.empty());
  EXPECT_DOUBLE_EQ(account->currentMoney, 1.0);
  EXPECT_FALSE(account->sevenDaysHadSign);
  // A refusal does not run the end action, and it does not use it up either: the accepted reply
  // below brings the count to 1.
  EXPECT_EQ(ended, 0);

  Reply("GCRed4Sign", R"({"result":true,"signType":2,"bonusNum":0.5,"currentMoney":1.5,"sevenDaysHadSign":true,"sevenDaySignCount":3})");
  EXPECT_EQ(tips, (std::vector<std::string>{"恭喜获得0.5元红包"}));
  EXPECT_DOUBLE_EQ(account->currentMoney, 1.5);
  EXPECT_EQ(account->sevenDaySignCount, 3);
  EXPECT_EQ(ended, 1);
}

TEST_F(ReplyHandlers, TenDaySignInTipsSuccessAndRunsItsOwnEndAction) {
  int ten = 0, seven = 0;
  rp::CGRed4Sign::SendSevenSignMsg([&] { ++seven; });
  // Both requests wait for the same reply type, so the two counters show which end action a
  // ten-day reply, signType 1, runs.
  rp::CGRed4Sign::SendTenSignMsg([&] { ++ten; });
  Reply("GCRed4Sign", R"({"result":true,"signType":1,"bonusNum":0,"cumulateSignCount":4,"tenDaysHadSign":true})");
  EXPECT_EQ(ten, 1);
  EXPECT_EQ(seven, 0);
  EXPECT_EQ(account->cumulateSignCount, 4);
  // With a bonus of 0 the tip names no amount, unlike the 0.5 in the test above.
  EXPECT_EQ(tips, (std::vector<std::string>{"连续签到成功"}));
}

// 6000000000 does not fit in 32 bits; cut down to them it would become 1705032704. The value has
// to survive parsing, the account field and the stored balance.
TEST_F(ReplyHandlers, TaskRewardGoldIsSixtyFourBit) {
  std::string error;
  auto record = rp::GCBase::Parse("quvi.cashRedPacket.GCRed2GetTaskReward",
                                  R"({"result":true,"bonusType":1,"currentGold":6000000000})", &error);
  ASSERT_TRUE(record) << error;
  // Casting to a reference throws if the parser built another record type, so a wrong type fails
  // the test here instead of being used.
  auto& reply = dynamic_cast<rp::GCRed2GetTaskReward&>(*record);
  // Called directly, without the dispatcher, so only the record's own logic is under test.
  reply.HandleResult();
  EXPECT_EQ(account->currentGold, 6000000000);
  EXPECT_EQ(rp::CGBase::GetPlayerGold(), 6000000000);
}

TEST_F(ReplyHandlers, DerivedValuesOfReplies) {
  rp::GCGamePass pass;
  ASSERT_TRUE(engine::FromJsonText(R"({"redMoney":0.2,"gold":50,"bonusType":0})", pass));
  EXPECT_TRUE(pass.isSuccessPass()) << "no \"result\" counts as a pass";
  EXPECT_DOUBLE_EQ(pass.GetRewardNum(), 0.2);
  // The bonus type selects the amount: 0 gave the red money 0.2, and 1 gives the gold 50.
  pass.bonusType = 1;
  EXPECT_DOUBLE_EQ(pass.GetRewardNum(), 50);
  // A result of 0 is a failed pass, whereas a reply without the field counted as a pass above.
  ASSERT_TRUE(engine::FromJsonText(R"({"result":0})", pass));
  EXPECT_FALSE(pass.isSuccessPass());

  rp::GCCash cash;
  // The amount arrives as text. Text that is no number, such as "abc", reads as 0 and does not
  // throw.
  cash.redMoney = "0.35";
  EXPECT_DOUBLE_EQ(cash.RedMoney(), 0.35);
  cash.redMoney = "abc";
  EXPECT_DOUBLE_EQ(cash.RedMoney(), 0);

  rp::GCRed3Lottery lottery;
  EXPECT_FALSE(lottery.ResultAList());
  // The list is itself JSON text held in a field and is parsed on request. Callers must test the
  // result before using it, because unset or broken text yields no list.
  lottery.resultAList = R"([{"areaId":2,"bonusNum":0.88}])";
  ASSERT_TRUE(lottery.ResultAList());
  EXPECT_EQ((*lottery.ResultAList())[0].areaId, 2);
  lottery.resultBList = "{bad";
  EXPECT_FALSE(lottery.ResultBList());
}

TEST_F(ReplyHandlers, GoldConversionTipsBothOutcomes) {
  rp::GCConvertGold refused;
  // The result is false unless set. Without a tip from the server the fixed failure text is shown;
  // the second call shows that a given tip replaces it.
  refused.HandleResult();
  refused.tip = "金币不足";
  refused.HandleResult();
  rp::GCConvertGold ok;
  ok.result = true;
  ok.redMoney = 1;
  ok.currentMoney = 2.5;
  ok.currentGold = 10;
  ok.HandleResult();
  // The list also fixes the order: one tip for each HandleResult call, with the whole amount 1
  // written without decimals.
  EXPECT_EQ(tips, (std::vector<std::string>{"兑换失败", "金币不足", "兑换1元"}));
  EXPECT_DOUBLE_EQ(account->currentMoney, 2.5);
  EXPECT_EQ(account->currentGold, 10);
}

TEST_F(ReplyHandlers, TicketRewardOpensTheResultWindowAndUpdatesTheAccount) {
  rp::CGBase::UserStrategy("F");
  rp::CGRed6RequestRed::SendStaticMsg(rp::Red6DividentType::Sign, 0.02, "src", 0);
  ASSERT_TRUE(rp::CGRed6RequestRed::Last);
  // The error action is invoked by hand, and the check expects its event exactly once.
  rp::CGRed6RequestRed::Last->InvokeErrorAction();
  EXPECT_EQ(actions, (std::vector<std::string>{"GamePassRedPacketOver"})) << "a failed send raises its error event";
  // Emptied so that the captcha check at the end can only find what the reply itself caused.
  actions.clear();
  Reply("GCRed6RequestRed",
        R"({"dividentType":7,"currentTicket":5000,"dividents":120,"extraDividents":10,"extraTicket":30,"hadSign":true,"totalSignCount":4,"needCaptcha":true,"todayRedCount":2})");
  ASSERT_EQ(windows, (std::vector<std::string>{"Red6ReceiveRedPacketWindow"}));
  // The cast throws unless the window was given exactly this type, so changing the parameter type
  // breaks the test here.
  auto params = std::any_cast<rp::Red6ReceiveRedPacketParams>(lastParam);
  // The window shows the 120 of this reward. The extra 10 are not added, and the balance of 5000
  // goes to the account.
  EXPECT_EQ(params.tickets, 120);
  EXPECT_EQ(params.type, rp::Red6DividentType::Sign);
  EXPECT_EQ(account->currentTicket, 5000);
  EXPECT_EQ(account->extraTicket, 30);
  EXPECT_EQ(account->todayRedCount, 2);
  EXPECT_TRUE(account->hadSign);
  EXPECT_EQ(badges["Red6Sign"], 0);
  // Whole maps are compared, so an additional parameter would fail too. The values are sent as
  // text: the reward as "cash" and the extra part as "bank".
  EXPECT_EQ(tracked["Get_Coin"], (std::map<std::string, std::string>{{"cash", "120"}, {"bank", "10"}}));
  // Searched for, not compared with the full list, so other actions raised by the same reply do
  // not matter.
  EXPECT_NE(std::find(actions.begin(), actions.end(), "OpenVerifyCodeView"), actions.end());
}

TEST_F(ReplyHandlers, AdCountCopiesCountersAndRunsTheLatestEndAction) {
  int seen = 0;
  // The callback receives the concrete reply type, so it can read todayAdCount without a cast.
  rp::CGADCount::SendStaticMessage(0.1, true, 1, 1, [&](rp::GCADCount& r) { seen = r.todayAdCount; });
  // The id list is a string that holds JSON, not a JSON array; the account's check has to find 1
  // inside it.
  Reply("GCADCount", R"({"todayAdCount":6,"totalAdCount":60,"cashAdCount":3,"clockedCashIdList":"[1]"})");
  EXPECT_EQ(seen, 6);
  EXPECT_EQ(account->totalAdCount, 60);
  EXPECT_TRUE(account->checkClockCashIdList(1));
}

TEST_F(ReplyHandlers, CaptchaClosedWithoutATicketSendsNothing) {
  int sent = 0;
  // Without an HTTP client a send fails at once and is reported here, so counting failures counts
  // attempts to send.
  auto sub = rp::RedPacketNetworkManager::errorHandlerAction().Subscribe(
      [&](const std::shared_ptr<rp::CGBase>&) { ++sent; });
  rp::CGRed6CaptchaCheck::verifyCallBack({"rand", ""});
  EXPECT_EQ(sent, 0);
  rp::CGRed6CaptchaCheck::verifyCallBack({"rand", "ticket"});
  EXPECT_EQ(sent, 1) << "sent (and failed here without an HTTP client)";
  // The event outlives this test while the handler refers to a local counter, so the subscription
  // must end before the counter goes out of scope.
  sub->Release();
}

}  // namespace
