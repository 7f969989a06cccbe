// The strategy-B head-up window, the wallet, the cash-progress plane and the
// cash-draw rules, in a headless UI scene.
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "redpacket/common/Red2AutoWindow.h"
#include "redpacket/common/Red2AutoWindowCtrl.h"
#include "redpacket/common/Red2CashLotteryExplainWindow.h"
#include "redpacket/common/Red2CashLotteryExplainWindowCtrl.h"
#include "redpacket/common/Red2CashProgressPlane.h"
#include "redpacket/common/Red2WalletGoalItem.h"
#include "redpacket/common/Red2WalletWindow.h"
#include "redpacket/common/Red2WalletWindowCtrl.h"
#include "redpacket/common/Red2WindowFixture.h"
#include "redpacket/core/Red2TipsWindow.h"

using namespace red2_test;

// Drives the strategy-B windows in a headless scene through the calls the game itself uses:
// opening by class name or type, pressing buttons, refreshing and closing. The fixture supplies
// the account, the configuration listener, the log and the window manager, and the tests change
// those first and then read the texts, visibility and sizes of the built controls. Values an
// opening window reads have to be set beforehand, while later changes reach it through a refresh
// or the account's money event.
TEST_F(Red2WindowTest, EveryWindowOpensByClassNameWithItsLayout) {
  for (const char* name : {"Red2AutoWindow", "Red2WalletWindow", "Red2CashLotteryExplainWindow", "Red2TaskWindow",
                           "Red2SignWindow"}) {
    SCOPED_TRACE(name);
    // An empty parameter has to be enough for each of these windows.
    EXPECT_TRUE(rp::RedPacketWindows::Current().Open(name, std::any()));
    auto* window = manager->GetUI(name);
    ASSERT_NE(window, nullptr);
    EXPECT_NE(window->CtrlBase(), nullptr);
    EXPECT_TRUE(rp::RedPacketWindows::Current().IsOpen(name));
    rp::RedPacketWindows::Current().Close(name);
    EXPECT_FALSE(rp::RedPacketWindows::Current().IsOpen(name));
  }
  // Checked once after the loop, so a failure logged while any of the windows was opened or closed
  // is noticed.
  EXPECT_FALSE(log.Has("failed"));
}

TEST_F(Red2WindowTest, UnbuiltClassIsLoggedAndSkipped) {
  // Opening a name with no window behind it must return false and leave a log line rather than
  // throw or create an empty window.
  EXPECT_FALSE(rp::RedPacketWindows::Current().Open("Red2NoSuchWindow", std::any()));
  EXPECT_TRUE(log.Has("Red2NoSuchWindow is not built yet; skipped"));
  EXPECT_EQ(manager->GetUI("Red2NoSuchWindow"), nullptr);
}

TEST_F(Red2WindowTest, HeadUpEntriesFollowTheSwitchesLive) {
  // Set before opening, since the entries take their first visibility from these switches. One of
  // them is off, so a window that simply shows everything would fail.
  listener->config.red2_isOpenSign = true;
  listener->config.red2_isOpenRedRain = false;
  listener->config.red2_isOpenLottery = true;
  auto* window = manager->OpenUI<rp::Red2AutoWindow>();
  ASSERT_NE(window, nullptr);
  ASSERT_NE(window->ctrl, nullptr);
  EXPECT_TRUE(window->ctrl->red2SignPlane->activeSelf());
  EXPECT_FALSE(window->ctrl->red2RedRainPlane->activeSelf());
  EXPECT_TRUE(window->ctrl->red2LotteryPlane->activeSelf());
  Shot("Red2AutoWindow");

  // A remote configuration that arrives later counts at the next refresh.
  listener->config.red2_isOpenRedRain = true;
  listener->config.red2_isOpenSign = false;
  // The two switches were changed in opposite directions, so the refresh has to be able both to
  // show and to hide an entry of a window that is already open.
  manager->RefreshAllData();
  EXPECT_FALSE(window->ctrl->red2SignPlane->activeSelf());
  EXPECT_TRUE(window->ctrl->red2RedRainPlane->activeSelf());
}

TEST_F(Red2WindowTest, WalletButtonOpensTheWallet) {
  auto* window = manager->OpenUI<rp::Red2AutoWindow>();
  ASSERT_NE(window, nullptr);
  window->ctrl->cashBtn->Press();
  EXPECT_NE(manager->GetUI<rp::Red2WalletWindow>(), nullptr);
}

TEST_F(Red2WindowTest, LevelPassButtonRaisesTheStoredCountersWithoutAHub) {
  auto* window = manager->OpenUI<rp::Red2AutoWindow>();
  ASSERT_NE(window, nullptr);
  // The counters are stored values with no known start, so they are read before the press and
  // compared relative to that.
  const int pass = rp::CGBase::UserMaxPassNum(), level = rp::CGBase::PlayerMaxLevel();
  window->ctrl->gamePassBtn->Press();
  EXPECT_EQ(rp::CGBase::UserMaxPassNum(), pass + 1);
  EXPECT_EQ(rp::CGBase::PlayerMaxLevel(), level + 1);
  // Without a hub the press still raises both counters and reports the missing hub in the log.
  EXPECT_TRUE(log.Has("level pass without a red-packet hub"));
}

TEST_F(Red2WindowTest, WalletShowsBalanceClockInAndOneCellPerDay) {
  auto* wallet = manager->OpenUI<rp::Red2WalletWindow>();
  ASSERT_NE(wallet, nullptr);
  auto* ctrl = wallet->ctrl;
  ASSERT_NE(ctrl, nullptr);
  EXPECT_EQ(ctrl->balanceText->text(), "<size=66>￥</size>1.50");
  EXPECT_EQ(ctrl->clockTips->text(), "今日未打卡,您已连续打卡<color=#FF0000>3</color>天");
  EXPECT_EQ(ctrl->clockProgressTips->text(), "2/5首,每天猜够5首自动打卡");
  // Two of five levels passed today: 2 / 5 = 0.4, the same pair as in the text above.
  EXPECT_FLOAT_EQ(ctrl->clockTipsProgressValue->fillAmount(), 0.4f);
  // Asserted, because the checks below index into the rows up to 29.
  ASSERT_EQ(wallet->rows.size(), 30u);
  // Days 1-3 done, day 4 is today's cell with the fill, day 5 on not arrived.
  EXPECT_TRUE(wallet->rows[2]->redPoint->activeSelf());
  EXPECT_EQ(wallet->rows[2]->dayText->text(), "<size=30>打卡3天</size>");
  EXPECT_FALSE(wallet->rows[3]->redPoint->activeSelf());
  // Today's cell already uses the image of a reached day although it is not finished. The missing
  // red point and the visible fill tell it apart from days 1 to 3.
  EXPECT_TRUE(wallet->rows[3]->haveFinishImg->activeSelf());
  EXPECT_TRUE(wallet->rows[3]->progressValue->gameObject()->activeSelf());
  EXPECT_FALSE(wallet->rows[4]->haveFinishImg->activeSelf());
  EXPECT_TRUE(wallet->rows[4]->noFinishImg->activeSelf());
  EXPECT_FALSE(wallet->rows[4]->progressValue->gameObject()->activeSelf());
  EXPECT_EQ(wallet->rows[29]->dayText->text(), "30天");
  // With three days clocked in the first shown row is 0, so the list is not shifted. The position
  // is checked again after the capture to see that it stays put.
  EXPECT_FLOAT_EQ(ctrl->goalList->anchoredPosition().x, 0.f);
  Shot("Red2WalletWindow");
  EXPECT_FLOAT_EQ(ctrl->goalList->anchoredPosition().x, 0.f);

  // The balance follows the account's money event while the wallet is open.
  account->SetCurrentMoney(2.75, true);
  // No refresh is called here: the new text can only come from the wallet's handler of the money
  // event.
  EXPECT_EQ(ctrl->balanceText->text(), "<size=66>￥</size>2.75");
}

TEST_F(Red2WindowTest, WalletJumpsToAWeekBeforeTodayAndStopsListeningWhenClosed) {
  account->cumulateClock = 10;
  // The event is static and may already have handlers from elsewhere, so the count is compared
  // with its value before opening.
  const size_t handlersBefore = rp::GCNewLogin::currMoneyChange().HandlerCount();
  auto* wallet = manager->OpenUI<rp::Red2WalletWindow>();
  ASSERT_NE(wallet, nullptr);
  // Ten days clocked in make row 4 the first one shown, and each cell is 120 wide: -4 * 120 =
  // -480.
  EXPECT_FLOAT_EQ(wallet->ctrl->goalList->anchoredPosition().x, -4 * 120.f);
  // Still there once the open animation and the list's own clamping ran.
  ui.Frames(30);
  EXPECT_FLOAT_EQ(wallet->ctrl->goalList->anchoredPosition().x, -4 * 120.f);
  EXPECT_EQ(rp::GCNewLogin::currMoneyChange().HandlerCount(), handlersBefore + 1);
  EXPECT_TRUE(manager->CloseUI<rp::Red2WalletWindow>());
  // Closing must take back the one handler that opening added; otherwise the event raised below
  // would call into a destroyed window.
  EXPECT_EQ(rp::GCNewLogin::currMoneyChange().HandlerCount(), handlersBefore);
  account->SetCurrentMoney(3, true);  // no window left to reach
}

TEST_F(Red2WindowTest, WalletCashButtonClosesItAndOpensTheWithdrawal) {
  auto* wallet = manager->OpenUI<rp::Red2WalletWindow>();
  ASSERT_NE(wallet, nullptr);
  // One press does both: it closes the wallet and opens the withdrawal window.
  wallet->ctrl->cashBtn->Press();
  EXPECT_EQ(manager->GetUI<rp::Red2WalletWindow>(), nullptr);
  EXPECT_NE(manager->GetUI("Red2WithdrawWindow"), nullptr);
}

TEST_F(Red2WindowTest, WalletWithoutAccountShowsZeroAndEmptyCells) {
  // Cleared before opening, so the wallet has to build itself from nothing: a zero balance and
  // still all 30 cells.
  rp::GCNewLogin::SetCurrent(nullptr);
  auto* wallet = manager->OpenUI<rp::Red2WalletWindow>();
  ASSERT_NE(wallet, nullptr);
  EXPECT_EQ(wallet->ctrl->balanceText->text(), "<size=66>￥</size>0.00");
  EXPECT_EQ(wallet->rows.size(), 30u);
  EXPECT_TRUE(log.Has("wallet opened without an account"));
}

TEST_F(Red2WindowTest, CashProgressPlaneShowsWhatIsStillNeededAndOpensTheRules) {
  auto* window = manager->OpenUI<rp::Red2AutoWindow>();
  ASSERT_NE(window, nullptr);
  // The plane is part of the head-up window's layout, so it is looked up below the panel root
  // instead of being opened by itself.
  auto* plane = window->panelRoot()->GetComponentInChildren<rp::Red2CashProgressPlane>();
  ASSERT_NE(plane, nullptr);
  // No hub has logged in: the layout's visibility stands.
  EXPECT_TRUE(plane->gameObject()->activeSelf());
  EXPECT_EQ(plane->cashProgressDesc->text(), "距离下次提现机会,还差5个红包");
  EXPECT_EQ(plane->tips->text(), "领取红包即可提现！机会多多！金额不限！");
  // With a width of 0 the next comparison would hold for any fraction, as 0 equals 0.75 * 0.
  EXPECT_GT(plane->progressBgWidth, 0.f);
  // Five packets missing out of 20 give 1 - 5 / 20 = 0.75 of the background's width. The height
  // has to stay that of the background.
  EXPECT_FLOAT_EQ(plane->cashProgressValue->sizeDelta().x, 0.75f * plane->progressBgWidth);
  EXPECT_FLOAT_EQ(plane->cashProgressValue->sizeDelta().y, plane->progressBgHeight);

  // The chance is not reached yet, so the button answers with a tip that repeats the plane's own
  // text instead of a withdrawal.
  plane->getCashBtn->Press();
  // The following lines dereference the current tips window, so the test has to stop here if there
  // is none.
  ASSERT_NE(rp::Red2TipsWindow::Current(), nullptr);
  EXPECT_EQ(rp::Red2TipsWindow::Current()->parameter().desc, "距离下次提现机会,还差5个红包");
  rp::Red2TipsWindow::Current()->Close();
  plane->lotteryExplainBtn->Press();
  auto* rules = manager->GetUI<rp::Red2CashLotteryExplainWindow>();
  ASSERT_NE(rules, nullptr);
  Shot("Red2CashLotteryExplainWindow");
  rules->ctrl->closeBtn->Press();
  EXPECT_EQ(manager->GetUI<rp::Red2CashLotteryExplainWindow>(), nullptr);
}

TEST_F(Red2WindowTest, RulesTextComesFromTheSettingsWithTheProductName) {
  // Both settings are static and shared with the other tests, so their values are kept and put
  // back further down.
  const std::string savedName = rp::RedPacketGlobalConfig::applicationName;
  const std::string savedDesc = rp::RedPacketGlobalConfig::Red2LotteryExplainDesc;
  rp::RedPacketGlobalConfig::applicationName = "六角消消";
  rp::RedPacketGlobalConfig::Red2LotteryExplainDesc = "{0}的提现规则";
  auto* rules = manager->OpenUI<rp::Red2CashLotteryExplainWindow>();
  // The text is copied out before the settings are restored, and null is tolerated: an assertion
  // that left the test here would skip the restoring. A missing window shows up as an empty string
  // in the final comparison.
  const std::string shown = rules && rules->ctrl ? rules->ctrl->explainDesc->text() : "";
  rp::RedPacketGlobalConfig::applicationName = savedName;
  rp::RedPacketGlobalConfig::Red2LotteryExplainDesc = savedDesc;
  EXPECT_EQ(shown, "六角消消的提现规则");
}
