// Money records, gold conversion, WeChat binding, and the hub's eligibility
// list as the withdrawal work keeps it.
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "redpacket/common/Red2BindWXWindow.h"
#include "redpacket/common/Red2BindWXWindowCtrl.h"
#include "redpacket/common/Red2CashRecordListItem.h"
#include "redpacket/common/Red2CashRecordWindow.h"
#include "redpacket/common/Red2ConvertGoldWindow.h"
#include "redpacket/common/Red2ConvertGoldWindowCtrl.h"
#include "redpacket/common/Red2WindowFixture.h"
#include "redpacket/common/Red2WithdrawService.h"
#include "redpacket/core/CGConvertGold.h"
#include "redpacket/core/CGMoneyRecord.h"
#include "redpacket/core/GlobalRedPacketManager.h"
#include "redpacket/core/ListPool.h"
#include "redpacket/core/Red2TipsWindow.h"
#include "redpacket/core/RedPacketHttp.h"
#include "redpacket/core/RedPacketHubServices.h"
#include "redpacket/core/RedPacketNetworkManager.h"
#include "redpacket/core/ReplyDispatcher.h"

using namespace red2_test;

namespace {

// Drives the money windows without a server: posts are captured with their callbacks, and a test
// answers by failing them or by dispatching a reply as JSON. The window under test registers its
// handler when it opens, so it must be open before a reply is handed over. Results are read from
// the window's texts, the shared account, the collected tips and the list of posted addresses. The
// last test needs no window and runs the eligibility refresh through the hub hooks.
class CountingHttp : public rp::RedPacketHttp {
 public:
  std::vector<std::string> urls;
  std::vector<std::function<void(rp::RedPacketHttpReply)>> pending;
  void Post(const std::string& url, std::string, std::vector<std::pair<std::string, std::string>>, int,
            std::function<void(rp::RedPacketHttpReply)> done) override {
    urls.push_back(url);
    pending.push_back(std::move(done));
  }
  // The callbacks are moved out before they run, so one that posts again adds to the emptied list
  // instead of changing the one being walked. It also means that no callback runs twice. The
  // addresses stay, so counts go on across a failure.
  void FailAll() {
    auto all = std::move(pending);
    pending.clear();
    for (auto& done : all) done(rp::RedPacketHttpReply{true, 0, "", "refused", {}});
  }
};

class Red2MoneyWindowsTest : public Red2WindowTest {
 protected:
  void SetUp() override {
    Red2WindowTest::SetUp();
    http = std::make_shared<CountingHttp>();
    rp::RedPacketNetworkManager::SetHttp(http);
    rp::RedPacketHubHooks::Instance().showTip = [this](const std::string& t) { tips.push_back(t); };
  }
  // Open requests are failed first, while the windows and services their callbacks may use still
  // exist. The record reply is held in a static and is dropped so that the next test does not
  // start with it.
  void TearDown() override {
    http->FailAll();
    if (auto* dialog = rp::Red2TipsWindow::Current()) dialog->Close();
    rp::GCMoneyRecord::gcMoneyRecord.reset();
    rp::RedPacketHubServices::Reset();
    Red2WindowTest::TearDown();
  }
  // Hands a reply to the handler the window registered for its class.
  template <class T>
  void Reply(const std::string& type, const T& reply) {
    // The dispatcher finds the handler by the full class name, hence the prefix, and the reply
    // goes through JSON as a server's would.
    rp::ReplyDispatcher::Instance().Dispatch({"quvi.cashRedPacket." + type, engine::JsonText(engine::ToJson(reply))});
  }
  std::shared_ptr<CountingHttp> http;
  std::vector<std::string> tips;
};

TEST(Red2CashRecordListItem, AmountAndBalanceTextsByRecordType) {
  // The entity holds amount, balance, record type and time in that order. The type picks the
  // currency and the sign: type 7 turns 1.5 into a green minus amount with two decimals, while -10
  // is gold. A gold balance is cut to whole units, so 1200.9 shows as 1200 and not 1201.
  struct Case {
    rp::MoneyRecordEntity r;
    const char* num;
    const char* balance;
  } cases[] = {
      {{1.5, 3.25, 7, 0}, "<color=#00FF00>￥-1.50</color>", "3.25元"},
      {{300, 1200.9, -10, 0}, "金币+300", "1200金币"},
      {{500, 700, 24, 0}, "<color=#00FF00>金币500</color>", "700金币"},
      {{0.3, 0.3, 2, 0}, "￥+0.30", "0.30元"},
  };
  for (const Case& c : cases) {
    const auto texts = rp::Red2CashRecordListItem::MoneyTexts(c.r);
    EXPECT_EQ(texts.num, c.num);
    EXPECT_EQ(texts.balance, c.balance);
  }
  // 2026-01-01 00:00:05 UTC is 08:00:05 at UTC+8; 14:30 shows as 02:30.
  EXPECT_EQ(rp::Red2CashRecordListItem::DateText(1767225605000LL), "2026-1-1 08:00:05");
  EXPECT_EQ(rp::Red2CashRecordListItem::DateText(1767249000000LL), "2026-1-1 02:30:00");
  // Five milliseconds before the epoch shows as the epoch itself, 08:00:00 at UTC+8, and not as
  // 07:59:59.
  EXPECT_EQ(rp::Red2CashRecordListItem::DateText(-5), "1970-1-1 08:00:00");
}

TEST_F(Red2MoneyWindowsTest, RecordsAskTheServerAndShowTheLastEntryFirst) {
  auto* window = manager->OpenUI<rp::Red2CashRecordWindow>();
  ASSERT_NE(window, nullptr);
  // Opening the window is enough to send the request; the list stays empty until the reply comes.
  ASSERT_EQ(http->urls.size(), 1u);
  EXPECT_NE(http->urls[0].find("money/record"), std::string::npos);
  EXPECT_TRUE(window->list.listItems.empty());

  rp::GCMoneyRecord reply;
  // The type 7 record comes last here and must be the first row, which is why the checks below
  // expect -1.50.
  reply.moneyRecord = {{0.3, 0.3, 2, 1767225605000LL}, {100, 1000, -2, 1767225605000LL}, {1.5, 2.0, 7, 1767225605000LL}};
  Reply("GCMoneyRecord", reply);
  ASSERT_EQ(window->list.listItems.size(), 3u);
  auto* first = window->list.listItems[0]->GetComponent<rp::Red2CashRecordListItem>();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->titleText->text(), "提现到账");
  EXPECT_EQ(first->numText->text(), "<color=#00FF00>￥-1.50</color>");
  EXPECT_EQ(first->dateText->text(), "2026-1-1 08:00:05");
  Shot("Red2CashRecordWindow");

  // A reply without records leaves the list empty.
  rp::GCMoneyRecord empty;
  Reply("GCMoneyRecord", empty);
  EXPECT_TRUE(window->list.listItems.empty());
}

TEST_F(Red2MoneyWindowsTest, ConvertNeedsGoldSendsOnceAndTheReplyClosesTheWindow) {
  // With no gold the press gives a tip and must not reach the network.
  account->SetCurrentGold(0, false);
  auto* window = manager->OpenUI<rp::Red2ConvertGoldWindow>();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->ctrl->showDesc->text(), "可兑换现金<color=#FF000D>0</color>元");
  window->ctrl->convertBtn->Press();
  EXPECT_EQ(tips, std::vector<std::string>{"金币不足"});
  EXPECT_TRUE(http->urls.empty());

  // The gold changes while the window is open and its texts must follow. 10000 gold make one yuan,
  // so 25000 reads as 2.5.
  account->SetCurrentGold(25000, true);
  EXPECT_EQ(window->ctrl->showDesc->text(), "可兑换现金<color=#FF000D>2.5</color>元");
  EXPECT_EQ(window->ctrl->showTips->text(), "消耗25000金币");
  Shot("Red2ConvertGoldWindow");
  window->ctrl->convertBtn->Press();
  // The first request is still unanswered, so this press must send nothing; a second post could
  // convert the same gold twice.
  window->ctrl->convertBtn->Press();
  ASSERT_EQ(http->urls.size(), 1u);
  EXPECT_NE(http->urls[0].find("/b/gold/convert"), std::string::npos);

  // A failed post leaves the window open and convert usable again.
  http->FailAll();
  EXPECT_FALSE(window->isRequest);
  window->ctrl->convertBtn->Press();
  ASSERT_EQ(http->urls.size(), 2u);

  // The reply converts 20000 of the 25000 gold into 2 yuan and leaves 5000. The account takes both
  // balances from the reply.
  rp::GCConvertGold reply;
  reply.result = true;
  reply.redMoney = 2;
  reply.currentGold = 5000;
  reply.currentMoney = 3.5;
  Reply("GCConvertGold", reply);
  EXPECT_EQ(account->currentGold, 5000);
  EXPECT_DOUBLE_EQ(account->currentMoney, 3.5);
  EXPECT_EQ(tips.back(), "兑换2元");
  EXPECT_EQ(manager->GetUI<rp::Red2ConvertGoldWindow>(), nullptr);
}

TEST_F(Red2MoneyWindowsTest, BindStartsTheWeChatLoginOnlyWhenWeChatIsInstalled) {
  bool installed = false;
  std::vector<std::string> logins;
  rp::RedPacketHubServices& services = rp::RedPacketHubServices::Instance();
  // The lambda reads the local at call time, so setting it to true later acts as installing the
  // app while the window stays open.
  services.isWeChatInstalled = [&] { return installed; };
  services.weChatLogin = [&](const std::string& state) { logins.push_back(state); };
  auto* window = manager->OpenUI<rp::Red2BindWXWindow>();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->ctrl->xieYitips->text(),
            "登录代表同意 <color=#6893D6>《隐私政策》</color>与<color=#6893D6>《用户协议》</color>");
  Shot("Red2BindWXWindow");
  window->ctrl->bindBtn->Press();
  EXPECT_TRUE(logins.empty());
  ASSERT_NE(rp::Red2TipsWindow::Current(), nullptr);
  EXPECT_EQ(rp::Red2TipsWindow::Current()->parameter().desc, "请先安装微信");
  rp::Red2TipsWindow::Current()->Close();

  installed = true;
  window->ctrl->bindBtn->Press();
  EXPECT_EQ(logins, std::vector<std::string>{"pxrn"});
  EXPECT_NE(manager->GetUI<rp::Red2BindWXWindow>(), nullptr);  // open until the hub closes it

  // Only web addresses reach the web view.
  rp::RedPacketGlobalConfig::yinsizhenceUrl = "file:///etc/passwd";
  window->ctrl->yinsiBtn->Press();
  EXPECT_TRUE(log.Has("no web address for 隐私政策"));
  // The address is static and would otherwise stay set for later tests.
  rp::RedPacketGlobalConfig::yinsizhenceUrl.clear();
}

TEST_F(Red2MoneyWindowsTest, EligibilityWaitsForTheTablesAndIsReplacedWhole) {
  rp::GlobalRedPacketManager* hub = rp::GlobalRedPacketManager::Init();
  ASSERT_NE(hub, nullptr);
  rp::Red2WithdrawService::InstallHubHooks();
  // A marker value that the tables below cannot produce: if it is still there, the refresh changed
  // nothing.
  hub->canCashList = {7};
  account->currentMoney = 5;
  account->totalPassCount = 3;
  // The placeholder's zeroed tiers decide nothing.
  rp::RedPacketHubHooks::Instance().run("RefreshCanCashList", std::any());
  EXPECT_EQ(hub->canCashList, std::vector<int>{7});

  auto tables = std::make_shared<rp::GCInitModel>();
  rp::NewCash1Template first, second;
  first.id = 1;
  first.cashAmount = 0.3;
  first.cashType = 1;
  first.needClock = 2;
  second.id = 2;
  second.cashAmount = 20;
  tables->cashPage = std::vector<rp::NewCash1Template>{first, second};
  rp::GCInitModel::gcInitModel(tables);
  rp::RedPacketHubHooks::Instance().run("RefreshCanCashList", std::any());
  // The list holds positions in the page, not ids: the 0.3 tier has id 1 but position 0. The 20
  // tier is above the balance of 5, and the marker 7 is gone because the list is replaced, not
  // extended.
  EXPECT_EQ(hub->canCashList, std::vector<int>{0});
  engine::DestroyImmediate(hub->gameObject());
}

}  // namespace
