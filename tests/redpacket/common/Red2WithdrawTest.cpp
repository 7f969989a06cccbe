// Withdrawal: tier texts, which tiers can be withdrawn, the explanation of a
// chosen tier, the window's tiles and withdraw button, and the reply.
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "redpacket/common/Red2WindowFixture.h"
#include "redpacket/common/Red2WithdrawItem.h"
#include "redpacket/common/Red2WithdrawService.h"
#include "redpacket/common/Red2WithdrawWindow.h"
#include "redpacket/common/Red2WithdrawWindowCtrl.h"
#include "redpacket/core/CGRegister.h"
#include "redpacket/core/CGWechatCash.h"
#include "redpacket/core/GCInitModel.h"
#include "redpacket/core/RedPacketHttp.h"
#include "redpacket/core/RedPacketNetworkManager.h"
#include "redpacket/core/Red2TipsWindow.h"

using namespace red2_test;

namespace {

// Gives `id` and `cashId` the same number, so a text such as "[1]" in an account list names the
// same tier by either field. The two condition pairs default to 0; the strategy B cases leave them
// out and set `cashType` and `needClock` instead.
rp::NewCash1Template Tier(int id, double amount, int cashType, int needClock, int c0 = 0, int v0 = 0, int c1 = 0,
                          int v1 = 0) {
  rp::NewCash1Template t;
  t.id = id;
  t.cashId = id;
  t.cashAmount = amount;
  t.cashType = cashType;
  t.needClock = needClock;
  t.conditionType0 = c0;
  t.conditionValue0 = v0;
  t.conditionType1 = c1;
  t.conditionValue1 = v1;
  return t;
}

// Records every post and answers none until told.
class HeldHttp : public rp::RedPacketHttp {
 public:
  std::vector<std::string> urls;
  // Callbacks kept in the order of posting. A callback held here is a request still waiting for
  // its reply, which is how a test keeps a withdrawal in flight for as long as it needs.
  std::vector<std::function<void(rp::RedPacketHttpReply)>> pending;
  // Keeps the address and the callback and drops the body, the headers and the number, so tests
  // can judge whether and where something was posted, not what was in it.
  void Post(const std::string& url, std::string, std::vector<std::pair<std::string, std::string>>, int,
            std::function<void(rp::RedPacketHttpReply)> done) override {
    urls.push_back(url);
    pending.push_back(std::move(done));
  }
  // Takes the whole list out before calling anything: a callback that posts again then adds to the
  // emptied `pending`, not to the vector being walked. `urls` is left alone, so counts of posts go
  // on growing across failures.
  void FailAll() {
    auto all = std::move(pending);
    pending.clear();
    for (auto& done : all) {
      rp::RedPacketHttpReply reply;
      reply.networkError = true;
      done(reply);
    }
  }
};

// Gives an empty text when no dialog is up, so a comparison with an expected tip fails cleanly
// where a missing dialog would otherwise be a null access.
std::string Tips() {
  auto* dialog = rp::Red2TipsWindow::Current();
  return dialog ? dialog->parameter().desc : std::string();
}
void CloseTips() {
  if (auto* dialog = rp::Red2TipsWindow::Current()) dialog->Close();
}

class Red2WithdrawWindowTest : public Red2WindowTest {
 protected:
  // The base runs first because it resets the shared state and creates `account`, which the last
  // lines here then adjust.
  void SetUp() override {
    Red2WindowTest::SetUp();
    rp::Red2WithdrawService::InstallHubHooks();
    // The lambda writes into this fixture's `events`, so it must not be called once the fixture is
    // gone.
    rp::RedPacketHubHooks::Instance().trackEvent = [this](const std::string& name,
                                                          const std::map<std::string, std::string>& p) {
      events.emplace_back(name, p);
    };
    http = std::make_shared<HeldHttp>();
    // The manager and the fixture share one `HeldHttp`, so what the window posts can be read
    // through `http`.
    rp::RedPacketNetworkManager::SetHttp(http);
    auto tables = std::make_shared<rp::GCInitModel>();
    // With the account below, tier 1 (0.3) is the one that can be withdrawn. Tier 2 is covered by
    // the balance of 1.50 but wants 3 clock-in days against 1, and tiers 3 to 6 cost 5 or more,
    // even though the 12 packets would satisfy tier 4's 10.
    tables->cashPage = std::vector<rp::NewCash1Template>{Tier(1, 0.3, 1, 2), Tier(2, 1, 2, 3), Tier(3, 5, 2, 7),
                                                         Tier(4, 20, 3, 10), Tier(5, 50, 3, 20), Tier(6, 100, 3, 40)};
    tables->cashChance = std::vector<rp::ExchangeCashTemplate>{{1, 10}};
    tables->cashConditionDesc = std::vector<std::string>{"累计获得{0}个红包", "连续打卡即可提现"};
    rp::GCInitModel::gcInitModel(tables);
    account->currentMoney = 1.5;
    account->totalPassCount = 12;
    // Lowers the base fixture's 3 days to 1, which keeps the three-day tier out of reach.
    account->cumulateClock = 1;
  }
  void TearDown() override {
    CloseTips();
    // Runs before the base teardown, so the held callbacks still find the account and the UI in
    // place.
    http->FailAll();  // no withdrawal stays in flight for the next test
    Red2WindowTest::TearDown();
  }
  // Opens by name with an empty parameter, as the popups are opened through the installed window
  // manager, and then looks the window up. The cast is unchecked and a null result stays null,
  // hence the assertion after each call.
  rp::Red2WithdrawWindow* Open() {
    rp::RedPacketWindows::Current().Open("Red2WithdrawWindow", std::any());
    return static_cast<rp::Red2WithdrawWindow*>(manager->GetUI("Red2WithdrawWindow"));
  }
  std::shared_ptr<HeldHttp> http;
  std::vector<std::pair<std::string, std::map<std::string, std::string>>> events;
};

TEST(Red2WithdrawTexts, TierConditionTextsByStrategy) {
  // Columns of `Tier` in play: strategy C reads the condition type and value, D the amount, B and
  // E the cash type, with B adding `needClock` for type 2. For D, 1 yuan gets the newcomer text
  // while 0.3 and 101 get none.
  struct Case {
    const char* letter;
    rp::NewCash1Template tier;
    const char* text;
  } cases[] = {
      {"C", Tier(0, 1, 0, 0, 3, 0), "无限制"},       {"C", Tier(0, 1, 0, 0, 1, 5), "通5关"},
      {"C", Tier(0, 1, 0, 0, 2, 7), "7日打卡"},      {"C", Tier(0, 1, 0, 0, 4, 2), "次日"},
      {"C", Tier(0, 1, 0, 0, 4, 3), "注册3天"},      {"D", Tier(0, 1, 0, 0), "新人专享"},
      {"D", Tier(0, 0.3, 0, 0), ""},                 {"D", Tier(0, 101, 0, 0), ""},
      {"B", Tier(0, 1, 2, 3), "3天打卡"},            {"B", Tier(0, 1, 1, 3), "新手专属"},
      {"E", Tier(0, 1, 3, 3), "无限制"},
  };
  for (const Case& c : cases) {
    // `GetTips` takes no strategy, so the stored one has to be switched before each case.
    rp::CGBase::UserStrategy(c.letter);
    EXPECT_EQ(c.tier.GetTips(), c.text) << c.letter << " " << c.tier.conditionType0 << "/" << c.tier.cashAmount;
  }
  // These tests have no fixture to restore the strategy, so it is put back to B by hand.
  rp::CGBase::UserStrategy("B");
}

TEST(Red2WithdrawTexts, WhichTiersCanBeWithdrawnNow) {
  rp::CGBase::UserStrategy("B");
  rp::GCNewLogin a;
  a.currentMoney = 0.29;
  a.totalPassCount = 5;
  a.cumulateClock = 3;
  // Ids start at 1 while the function returns positions in this vector, so tiers 3 and 5 come back
  // as 2 and 4. Five tiers cover one refusal or acceptance apiece.
  const std::vector<rp::NewCash1Template> b = {Tier(1, 0.3, 1, 2), Tier(2, 0.2, 2, 0), Tier(3, 0.2, 2, 3),
                                               Tier(4, 0.2, 3, 6), Tier(5, 0.2, 3, 5)};
  // 0.29 < 0.3; a clock-in tier needing 0 days never; 3 of 3 days; 5 of 6 packets no; 5 of 5 yes.
  EXPECT_EQ(rp::Red2WithdrawService::CanCashIndexes("B", b, a), (std::vector<int>{2, 4}));
  // The list holds tier ids, not positions: "[3]" takes away position 2 and leaves position 4.
  a.cashedIdList = "[3]";
  EXPECT_EQ(rp::Red2WithdrawService::CanCashIndexes("B", b, a), (std::vector<int>{4}));
  a.currentMoney = 0.3;  // in whole fen the balance meets the tier
  a.cashedIdList = "";
  // Tier 1 heads the result once 0.3 is compared as 30 fen with 30 fen; the earlier 0.29 gave 29.
  EXPECT_EQ(rp::Red2WithdrawService::CanCashIndexes("B", b, a).front(), 0);
  // Strategy C lists what the server clocked; A and E never.
  rp::CGBase::UserStrategy("C");
  // Id 2 gives position 1. It is the very tier that strategy B refuses for needing 0 days, so C
  // goes by the server's list and not by the day count.
  a.clockedCashIdList = "[2]";
  EXPECT_EQ(rp::Red2WithdrawService::CanCashIndexes("C", b, a), (std::vector<int>{1}));
  // The stored strategy is still C here; the empty answer follows the letter passed in.
  EXPECT_TRUE(rp::Red2WithdrawService::CanCashIndexes("E", b, a).empty());
  rp::CGBase::UserStrategy("B");
}

TEST(Red2WithdrawTexts, ExplanationOfAChosenTier) {
  rp::GCInitModel tables;
  // Texts are picked by tier position, and {0} is filled with the packet total, 7 for this
  // account.
  tables.cashConditionDesc = std::vector<std::string>{"累计获得{0}个红包", "连续打卡即可提现"};
  rp::GCNewLogin a;
  a.currentMoney = 10;
  a.totalPassCount = 7;
  a.cashAdCount = 5;
  a.cumulateClock = 1;
  a.perClockNeedPass = 5;
  a.todayPassCount = 2;

  // D: the packet slot unmet, the video slot met; parts joined with ",".
  rp::CGBase::UserStrategy("D");
  // Strategy D's tiers are placed in the registration singleton as well as passed as an argument.
  // It is emptied again after the checks so that the C, B and F parts do not see it.
  auto reg = std::make_shared<rp::GCRegister>();
  // Condition type 1 counts packets and type 2 counts videos: 7 of 10 packets leaves 3 to go, 5 of
  // 5 videos is met. The balance of 10 covers 0.3, so the packets alone produce the tip.
  reg->cashPage = {Tier(0, 0.3, 1, 0, 1, 10, 2, 5)};
  rp::GCRegister::Instance() = reg;
  auto e = rp::Red2WithdrawWindow::ComputeExplain("D", reg->cashPage, 0, "0.3元", "", a, tables);
  EXPECT_EQ(e.newbieTitle, "提现需求");
  EXPECT_EQ(e.newbieDesc, "累计获得红包<color=#FF0000>7/10</color>,观看视频<color=#FF0000>5/5</color>次");
  EXPECT_EQ(e.cashTips, "再获得3个红包后可提现");
  EXPECT_TRUE(e.area);
  rp::GCRegister::Instance().reset();

  // C: the second tier while the first is not withdrawn.
  rp::CGBase::UserStrategy("C");
  // Both tiers carry condition type 3, which has no requirement, so the order of the tiers is all
  // that can hold the second one back.
  const std::vector<rp::NewCash1Template> c = {Tier(0, 0.3, 0, 0, 3, 0), Tier(1, 1, 0, 0, 3, 0)};
  e = rp::Red2WithdrawWindow::ComputeExplain("C", c, 1, "1元", "", a, tables);
  EXPECT_EQ(e.cashTips, "请先提现前面的档位");
  EXPECT_TRUE(e.area && e.newbie && !e.clock);
  // Id 0 is the first tier. Once it counts as withdrawn, the tip for the second disappears.
  a.cashedIdList = "[0]";
  EXPECT_EQ(rp::Red2WithdrawWindow::ComputeExplain("C", c, 1, "1元", "", a, tables).cashTips, "");

  // B: a clock-in tier, and any tier the balance does not reach.
  rp::CGBase::UserStrategy("B");
  // The tiers are chosen to fail for different reasons: the first needs 3 days against 1, the
  // second is a packet tier whose 5 packets are already met by 7, and the third sits past the end
  // of the two descriptions.
  const std::vector<rp::NewCash1Template> b = {Tier(1, 1, 2, 3), Tier(2, 0.3, 3, 5), Tier(3, 0.3, 1, 2)};
  // 3 days needed less 1 clocked leaves the 2 days named in the tip. Position 0 takes the first
  // description, with 7 put in for {0}.
  e = rp::Red2WithdrawWindow::ComputeExplain("B", b, 0, "1元", "", a, tables);
  EXPECT_TRUE(e.clock && e.area);
  EXPECT_EQ(e.clockTitle, "已打卡<color=#FF0000>1</color>天,连续打卡3天可提现");
  EXPECT_EQ(e.clockProgressText, "打卡<color=#FF0000>1</color>/3");
  EXPECT_EQ(e.clockState, "未完成");
  EXPECT_EQ(e.cashTips, "连续打卡3天才能提现，还差2天打卡");
  EXPECT_EQ(e.descText, "累计获得7个红包");
  // A tier index past the descriptions takes the last one.
  EXPECT_EQ(rp::Red2WithdrawWindow::ComputeExplain("B", b, 2, "0.3元", "", a, tables).descText, "连续打卡即可提现");
  // 29 fen against a tier of 30. The packets are enough, so the shortfall in the balance is what
  // decides, and the explanation area stays hidden.
  a.currentMoney = 0.29;
  e = rp::Red2WithdrawWindow::ComputeExplain("B", b, 1, "0.3元", "", a, tables);
  EXPECT_EQ(e.cashTips, "余额不足");
  EXPECT_FALSE(e.area);

  // F: the weekly tier in its countdown.
  rp::CGBase::UserStrategy("F");
  // Under F the balance is counted in tickets, 10000 to the yuan, so this is 10 yuan and covers
  // the 0.3 tier although `currentMoney` is still 0.29.
  a.currentTicket = 100000;
  // The fifth argument is the ready-made countdown text. When it is not empty it goes straight
  // into the tip.
  e = rp::Red2WithdrawWindow::ComputeExplain("F", b, 1, "0.3元", "3天", a, tables);
  EXPECT_EQ(e.cashTips, "3天后方可再次提现");
  EXPECT_TRUE(e.descArea);
  rp::CGBase::UserStrategy("B");
}

TEST_F(Red2WithdrawWindowTest, TilesShowTheTiersAndTheFirstWithdrawableIsChosen) {
  // Marks the one withdrawable tier as done, which forces the fallback choice checked below.
  account->cashedIdList = "[1]";
  auto* window = Open();
  ASSERT_NE(window, nullptr);
  ASSERT_NE(window->ctrl, nullptr);
  ASSERT_EQ(window->items.size(), 6u);
  EXPECT_EQ(window->items[0]->AmountDesc(), "0.3元");
  EXPECT_EQ(window->items[0]->tips->text(), "已提现");
  EXPECT_FALSE(window->items[0]->btn->interactable());
  EXPECT_EQ(window->items[5]->AmountDesc(), "100元");
  // Nothing can be withdrawn: the first tier not withdrawn yet is chosen.
  ASSERT_TRUE(window->lastChose);
  // `lastChose->id` is the position of the tile, so 1 means the 1 yuan tier whose own id is 2.
  EXPECT_EQ(window->lastChose->id, 1);
  EXPECT_TRUE(window->ctrl->explainPlane->activeSelf());
  EXPECT_TRUE(window->ctrl->clockExplain->activeSelf());
  EXPECT_EQ(window->ctrl->moneyGoldMoneyText->text(), "<size=66>￥</size>1.50");
  EXPECT_EQ(window->ctrl->convertHintText->text(), "10000金币=1元");
  Shot("Red2WithdrawWindow");

  // The balance follows the account while the window is open.
  account->SetCurrentMoney(2, true);
  EXPECT_EQ(window->ctrl->moneyGoldMoneyText->text(), "<size=66>￥</size>2.00");
}

TEST_F(Red2WithdrawWindowTest, WithdrawButtonAsksForWeChatThenATierThenTheConditions) {
  auto* window = Open();
  ASSERT_NE(window, nullptr);
  // The account has no `openId` yet, so the press ends at the binding window although the first
  // tier could be withdrawn.
  window->ctrl->withdrawBtn->Press();
  EXPECT_NE(manager->GetUI("Red2BindWXWindow"), nullptr);
  manager->CloseUI("Red2BindWXWindow");

  account->openId = "wx-open-id";
  // With WeChat bound, the choice is moved to a tier the balance cannot pay, so the press gets as
  // far as the conditions.
  window->ChooseItem(window->items[2].get());  // 5 yuan on a balance of 1.50
  window->ctrl->withdrawBtn->Press();
  EXPECT_EQ(Tips(), "余额不足");
  // Covers both presses: neither the missing binding nor the refused tier reached the network.
  EXPECT_TRUE(http->urls.empty());
}

TEST_F(Red2WithdrawWindowTest, OneWithdrawalAtATimeAndItsReplyUpdatesTheAccount) {
  account->openId = "wx-open-id";
  auto* window = Open();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->lastChose);
  // Position 0 is the 0.3 tier. Its empty `cashTips` means nothing stands in the way, although
  // `needClock` is 2 and the account has 1 day: for cash type 1 that number does not block.
  ASSERT_EQ(window->lastChose->id, 0);
  EXPECT_EQ(window->lastChose->cashTips, "");
  window->ctrl->withdrawBtn->Press();
  window->ctrl->withdrawBtn->Press();  // before the reply: nothing more is sent
  ASSERT_EQ(http->urls.size(), 1u);
  EXPECT_NE(http->urls[0].find("wechat/cash"), std::string::npos);

  int moneyEvents = 0;
  // Subscribed after the window and the presses, so the count belongs to the reply alone.
  auto sub = rp::GCNewLogin::currMoneyChange().Subscribe([&] { ++moneyEvents; });
  rp::GCWechatCash reply;
  reply.result = true;
  reply.payResult = true;
  // 1.5 less the 0.3 tier. The test supplies the server's figure and expects it to be copied.
  reply.currentMoney = 1.2;
  reply.cashedIdList = "[1]";
  reply.totalCashCount = 1;
  reply.cashId = 1;
  // The reply is handed to the service directly and not through the held callback, which stays in
  // `pending` until the teardown fails it.
  rp::Red2WithdrawService::ReceiveMsg(reply);
  // The handler refers to a local counter, so it has to be released before the test returns.
  sub->Release();
  EXPECT_DOUBLE_EQ(account->currentMoney, 1.2);
  EXPECT_EQ(account->cashedIdList, "[1]");
  EXPECT_EQ(moneyEvents, 1);
  EXPECT_EQ(Tips(), "提现成功,已发放到微信账户");
  ASSERT_FALSE(events.empty());
  bool tracked = false;
  // Other events may be recorded too, so the list is searched by name. The amount is sent as the
  // text "0.3", taken from the tier and not from the new balance.
  for (auto& [name, params] : events)
    if (name == "Withdraw") tracked = params.at("withdrawalAmount") == "0.3";
  EXPECT_TRUE(tracked);
  // The end action cleared the choice; the withdrawn tile shows it.
  EXPECT_FALSE(window->items[0]->isBeChose);
  // The account's "[1]" names the tier id, which belongs to the tile at position 0.
  EXPECT_EQ(window->items[0]->tips->text(), "已提现");
}

TEST_F(Red2WithdrawWindowTest, RefusedWithdrawalTellsTheServersTipAndKeepsTheChoice) {
  account->openId = "wx-open-id";
  auto* window = Open();
  ASSERT_NE(window, nullptr);
  window->ctrl->withdrawBtn->Press();
  rp::GCWechatCash reply;
  reply.result = false;
  reply.tip = "提现条件未满足";
  reply.cashAdCount = 4;
  // An absurd balance makes a wrong copy show at once.
  reply.currentMoney = 99;  // a refused reply's balance is not taken
  rp::Red2WithdrawService::ReceiveMsg(reply);
  EXPECT_EQ(Tips(), "提现条件未满足");
  EXPECT_EQ(account->cashAdCount, 4);  // counters are copied whatever the result
  EXPECT_DOUBLE_EQ(account->currentMoney, 1.5);
  EXPECT_TRUE(window->lastChose);
  // Closes the first dialog, so the next check reads the one raised by the second reply.
  CloseTips();
  // Without a tip from the server the dialog falls back to a fixed failure text.
  reply.tip.clear();
  rp::Red2WithdrawService::ReceiveMsg(reply);
  EXPECT_EQ(Tips(), "提现失败");
}

TEST_F(Red2WithdrawWindowTest, FailedPostLeavesTheChoiceAndAllowsAnotherTry) {
  account->openId = "wx-open-id";
  auto* window = Open();
  ASSERT_NE(window, nullptr);
  window->ctrl->withdrawBtn->Press();
  ASSERT_EQ(http->urls.size(), 1u);
  // A network error ends the withdrawal in flight. Without that, the next press would be swallowed
  // like the second press in the test above.
  http->FailAll();
  EXPECT_TRUE(window->lastChose);
  window->ctrl->withdrawBtn->Press();
  // The recorder keeps old addresses, so 2 means exactly one new post after the failure.
  EXPECT_EQ(http->urls.size(), 2u);
}

}  // namespace

namespace {

TEST_F(Red2WithdrawWindowTest, CountdownPanelsShowWhileTimeIsLeft) {
  account->exchangeCashTime = 10;  // minutes
  account->totalCashDrawCount = 1;
  // The last number is the amount, shown below as 0.50.
  account->cashChanceData = rp::CashChance{0, 300, 0.5};
  auto* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->ctrl->cashLotteryGroup->activeSelf());
  rp::CountData draw;
  draw.countType = rp::CountType::CashLottery;
  draw.remainSeconds = 150;
  draw.countStr = "02:30";
  // The countdown data is passed in by hand, so the panel does not depend on the clock: `countStr`
  // is shown as given and `remainSeconds` decides whether the group is visible.
  window->RefreshCountPlane(&draw);
  EXPECT_TRUE(window->ctrl->cashLotteryGroup->activeSelf());
  EXPECT_EQ(window->ctrl->cashLotteryDesc->text(), "本次提现机会即将消失,剩余:02:30");
  EXPECT_FALSE(window->ctrl->cashLotteryGuide->activeSelf());  // the first draw has no hand

  rp::CountData chance;
  chance.countType = rp::CountType::CashChance;
  chance.remainSeconds = 60;
  chance.countStr = "01:00";
  window->RefreshCountPlane(&chance);
  EXPECT_TRUE(window->ctrl->cashChanceGroup->activeSelf());
  EXPECT_EQ(window->ctrl->cashChanceDesc->text(), "可提现0.50元，01:00后消失");
  Shot("Red2WithdrawWindowCountdowns");

  // The texts keep their old values; zero seconds is enough to hide both groups.
  draw.remainSeconds = 0;
  chance.remainSeconds = 0;
  window->RefreshCountPlane(&draw);
  window->RefreshCountPlane(&chance);
  EXPECT_FALSE(window->ctrl->cashLotteryGroup->activeSelf());
  EXPECT_FALSE(window->ctrl->cashChanceGroup->activeSelf());
  EXPECT_TRUE(log.Has("提现机会消失"));
}

TEST_F(Red2WithdrawWindowTest, StrategyFShowsTicketsAndTheRemainingCounts) {
  rp::CGBase::UserStrategy("F");
  account->currentTicket = 12345;
  // The ids match tiers 1 and 2. `cashedIdList` stays empty, so the second tile's withdrawn text
  // and dead button come from its remaining count of 0.
  account->cashModelList = R"([{"id":1,"num":2},{"id":2,"num":0}])";
  auto* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->ctrl->ticketGroup->activeSelf());
  EXPECT_FALSE(window->ctrl->moneyGroup->activeSelf());
  EXPECT_FALSE(window->ctrl->moneyGoldGroup->activeSelf());
  EXPECT_EQ(window->ctrl->ticketText->text(), "12345");
  // 12345 tickets at 10000 to the yuan is 1.2345, shown with three decimals.
  EXPECT_EQ(window->ctrl->ticketMoneyText->text(), "约1.235元");
  EXPECT_TRUE(window->items[0]->surplusBadge->gameObject()->activeSelf());
  EXPECT_EQ(window->items[0]->surplusText->text(), "剩余2次");
  EXPECT_EQ(window->items[1]->tips->text(), "已提现");
  EXPECT_FALSE(window->items[1]->btn->interactable());
  Shot("Red2WithdrawWindowTickets");
}

TEST_F(Red2WithdrawWindowTest, TenDaySignInCashAsksForWeChatFirst) {
  rp::CGBase::UserStrategy("D");
  // Called without the window, yet it meets the same binding check: no `openId`, so the binding
  // window opens and nothing is posted.
  rp::CGWechatCash::SendGetDTenSignCash();
  EXPECT_NE(manager->GetUI("Red2BindWXWindow"), nullptr);
  EXPECT_TRUE(http->urls.empty());
}

}  // namespace

namespace {

TEST_F(Red2WithdrawWindowTest, WeeklyTierWithNothingLeftCountsDownInWholeDays) {
  rp::CGBase::UserStrategy("F");
  auto tables = std::make_shared<rp::GCInitModel>();
  // No clock-in days are asked for, so the countdown is what holds this tier back.
  rp::NewCash1Template weekly = Tier(1, 0.3, 1, 0);
  weekly.cashIdType = 1;
  // 172800 + 600 seconds, plus 86400 from the hub, is 259800: three whole days and ten minutes,
  // hence the 3 days in the texts below.
  weekly.cashInterval = 2 * 86400 + 600;  // two days and ten minutes left, plus the day the hub adds
  tables->cashPage = std::vector<rp::NewCash1Template>{weekly};
  rp::GCInitModel::gcInitModel(tables);
  account->currentTicket = 50000;
  account->openId = "wx-open-id";
  account->cashModelList = R"([{"id":1,"num":0}])";
  rp::GlobalRedPacketManager* hub = rp::GlobalRedPacketManager::Init();
  ASSERT_NE(hub, nullptr);
  // The hub has its own account pointer. It gets the fixture's account, and the tables are already
  // installed, before the weekly timer data is set up.
  hub->gcNewLogin = account;
  hub->InitRed6EveryWeekCashTimeData();

  auto* window = Open();
  ASSERT_NE(window, nullptr);
  rp::Red2WithdrawItem* tile = window->items[0].get();
  EXPECT_TRUE(tile->IsShowTimeDown());
  // The tile's countdown text is checked after frames have run, not straight after opening.
  ui.Frames(2);
  EXPECT_EQ(tile->surplusText->text(), "3天后提现");
  // A missing sprite becomes an empty name, so the check fails without reading through null.
  EXPECT_EQ(tile->surplusBadge->sprite() ? std::string(tile->surplusBadge->sprite()->name) : "", "rp_badge_purple");
  window->ChooseItem(tile);
  // WeChat is bound and 50000 tickets are 5 yuan, so the press gets past those two checks and
  // stops at the countdown.
  window->ctrl->withdrawBtn->Press();
  EXPECT_EQ(Tips(), "3天后方可再次提现");
  EXPECT_TRUE(http->urls.empty());
  // The hub was created by this test and not by the fixture, so it is removed here, before later
  // tests run.
  engine::DestroyImmediate(hub->gameObject());
}

}  // namespace
