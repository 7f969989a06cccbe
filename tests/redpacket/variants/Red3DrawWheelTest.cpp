// The 88 and 100 draw wheels: the free first draw, ten-draws after it, the
// 5 s highlight to the server's cell with its ticks, the results window with
// its reveal and props, the lucky-star bar, and draws that outlive the wheel.
#include <gtest/gtest.h>

#include "platform/ui/Image.h"
#include "redpacket/core/CGRed3Lottery.h"
#include "redpacket/core/RedPacketSoundManager.h"
#include "redpacket/core/Reward3Get100RewardItem.h"
#include "redpacket/variants/Red3Get100Window.h"
#include "redpacket/variants/Red3Get100WindowCtrl.h"
#include "redpacket/variants/Red3Get88Window.h"
#include "redpacket/variants/Red3Get88WindowCtrl.h"
#include "redpacket/variants/Red3GetTenRewardWindow.h"
#include "redpacket/variants/Red3GetTenRewardWindowCtrl.h"
#include "redpacket/variants/Red3Wheel88Item.h"
#include "Red3Fixture.h"

using namespace red3_test;

namespace {

using Wheel = rp::Red3DrawWheel;

// Checks the static helpers alone, with no window or scene, so a failure here points at the
// arithmetic or the texts and not at the wheel's timing.
TEST(Red3DrawWheelRules, HighlightPathTargetsAndTexts) {
  // Ten cells, the last landing on cell 2, a result in cell 7: from 2 to 37 in 5 s.
  EXPECT_FLOAT_EQ(Wheel::Position(2, 37, 0), 2);
  // Half the time covers half the path: 2 + 35 / 2 = 19.5.
  EXPECT_FLOAT_EQ(Wheel::Position(2, 37, 2.5f), 19.5f);
  EXPECT_FLOAT_EQ(Wheel::Position(2, 37, 5), 37);
  // Positions keep growing over whole turns, and the remainder gives the cell: 35 steps are three
  // turns of ten plus the five from cell 2 to cell 7.
  EXPECT_EQ(37 % 10, 7);
  EXPECT_EQ(Wheel::TargetCell({11, 12, 13}, 13, 0), 2);
  EXPECT_EQ(Wheel::TargetCell({11, 12, 13}, 99, 1), 1);  // no cell: the previous landing
  EXPECT_EQ(rp::Red3Get88Window::GoalText(0), "累计现金：0元/88元");
  EXPECT_EQ(rp::Red3Get88Window::GoalText(12.5), "累计现金：12.5元/88元");
  // The text drops the fraction, whereas the bar's fill keeps it (0.375 in the window test below).
  EXPECT_EQ(rp::Red3Get100Window::ProgressText(37.5), "37/100");
  EXPECT_EQ(rp::Red3Get100Window::CountTipsText(4, 20, 6),
            "每观看一次广告可累计一次抽奖机会，已累计：<color=#E3CD43>4</color>次\n<color=#E3CD43>每日可抽取20次，今日剩余14次</color>");

  rp::GCRed3Lottery reply;
  reply.playType = 101;
  reply.resultBList = R"([{"areaId":1,"bonusType":103,"bonusNum":2.7},{"areaId":2,"bonusType":4,"bonusNum":5}])";
  // Type 103 comes out as prop 3 and the amount 2.7 is cut to 2. The type 4 entry is no prop, yet
  // it still counts as a reveal step.
  EXPECT_EQ(rp::Red3GetTenRewardWindow::Props(reply), (std::vector<std::pair<int, int>>{{3, 2}}));
  EXPECT_EQ(rp::Red3GetTenRewardWindow::StepCount(reply, 10), 2);
  // An unreadable list yields no props, and the step count falls back to the number passed in.
  reply.resultBList = "not json";
  EXPECT_TRUE(rp::Red3GetTenRewardWindow::Props(reply).empty());
  EXPECT_EQ(rp::Red3GetTenRewardWindow::StepCount(reply, 10), 10);
}

// Adds helpers to open a wheel, build server rows and read the highlight and its ticks from
// outside.
class Red3DrawWheelTest : public Red3Test {
 protected:
  template <class W>
  W* Open(const std::string& name) {
    // The frame after opening lets the window lay itself out before it is looked up by type;
    // callers check for null.
    EXPECT_TRUE(OpenWindow(name));
    ui.Frame();
    return manager->GetUI<W>();
  }
  // Builds the JSON text the server would put in resultAList, one row per area in the given order;
  // the first row decides where the wheel lands.
  static std::string Rows88(std::vector<int> areas, int bonusType = 1) {
    std::string text = "[";
    for (size_t i = 0; i < areas.size(); ++i)
      text += (i ? "," : "") + std::string(R"({"areaId":)") + std::to_string(areas[i]) +
              R"(,"bonusType":)" + std::to_string(bonusType) + R"(,"bonusNum":0.5,"desc":"红包"})";
    return text + "]";
  }
  // Counts from the start of the test, since SetUp resets the sound manager.
  int Ticks() {
    int n = 0;
    for (const auto& p : rp::RedPacketSoundManager::Instance().played()) n += p.name == rp::RedPacketSoundManager::wheelItem;
    return n;
  }
  // Gives the highlighted cell only when exactly one is lit; none or several give -1, so a stale
  // highlight fails the comparison.
  int Selected(Wheel* w) {
    int index = -1, count = 0;
    for (size_t i = 0; i < w->wheelItems.size(); ++i)
      if (w->wheelItems[i]->_frameAnim->activeSelf()) index = int(i), ++count;
    return count == 1 ? index : -1;
  }
};

TEST_F(Red3DrawWheelTest, TheFirstEightyEightDrawIsFreeThenTenDrawsNeedTenChances) {
  auto* w = Open<rp::Red3Get88Window>("Red3Get88Window");
  ASSERT_NE(w, nullptr);
  // The table has ten rows but this wheel has eight cells, which is why a full turn is 8 steps
  // below.
  ASSERT_EQ(w->wheelItems.size(), 8u);
  EXPECT_EQ(w->ctrl->lotteryCountTipsText->text(), "立即抽奖");
  // The fixture sets the surplus to 0, so the one chance shown is the free first draw.
  EXPECT_EQ(w->ctrl->lotteryCountText->text(), "抽奖次数：1/1");
  EXPECT_TRUE(w->ctrl->red3GuideHand->activeSelf());
  EXPECT_EQ(w->ctrl->balanceText->text(), "累计现金：0元/88元");
  EXPECT_EQ(w->wheelItems[2]->desc->text(), "奖2");
  // Row 0 of the fixture's table is the one with bonusType 2; its neighbours have type 1 and show
  // no tip.
  EXPECT_TRUE(static_cast<rp::Red3Wheel88Item*>(w->wheelItems[0])->tips->gameObject()->activeSelf());
  EXPECT_FALSE(static_cast<rp::Red3Wheel88Item*>(w->wheelItems[1])->tips->gameObject()->activeSelf());
  EXPECT_EQ(Selected(w), 0);
  Shot("Red3Get88Window");

  w->ctrl->startBtn->Press();
  w->ctrl->startBtn->Press();  // one draw at a time
  EXPECT_EQ(http->Sent("c/play/single_draw"), 1);
  rp::GCRed3Lottery reply;
  reply.playType = 100;
  reply.totalUseSingleACount = 1;
  reply.todayUsedSingleACount = 1;
  reply.singleASurplusCount = 3;
  reply.currentMoney = 2.5;
  reply.singleACurrentMoney = 0.5;
  reply.resultAList = Rows88({104});
  ASSERT_TRUE(Deliver("GCRed3Lottery", reply));
  EXPECT_TRUE(w->isStart);
  // Area 104 sits in cell 3, and three turns of eight add 24, so the highlight runs from 0 to 27.
  EXPECT_EQ(w->endId, 3 + 24);
  // Chances are stored and shown as soon as the reply arrives, without waiting for the spin to
  // end.
  EXPECT_EQ(account->singleASurplusCount, 3);
  EXPECT_EQ(w->ctrl->lotteryCountTipsText->text(), "十连抽");
  EXPECT_EQ(w->ctrl->lotteryCountText->text(), "抽奖次数：3/10");
  EXPECT_FALSE(w->ctrl->red3GuideHand->activeSelf());
  Seconds(2.5);
  Shot("Red3Get88Window_spin");
  w->ctrl->closeBtn->Press();  // refused during the spin
  EXPECT_NE(manager->GetUI<rp::Red3Get88Window>(), nullptr);
  // Together with the 2.5 s above this passes the 5 s spin, so the highlight has landed.
  Seconds(2.6);
  EXPECT_FALSE(w->isStart);
  EXPECT_EQ(Selected(w), 3);
  EXPECT_EQ(Ticks(), 27);  // once per cell change
  EXPECT_DOUBLE_EQ(account->currentMoney, 2.5);
  // The wheel shows its own total, singleACurrentMoney (0.5), and not the account's currentMoney
  // (2.5).
  EXPECT_EQ(w->ctrl->balanceText->text(), "累计现金：0.5元/88元");
  EXPECT_EQ(windows.Count("Red3GetTenRewardWindow"), 0);
  // The results come about a second after the landing, hence the count of 0 just above and 1 just
  // below.
  Seconds(1.05);
  ASSERT_EQ(windows.Count("Red3GetTenRewardWindow"), 1);
  auto* results = manager->GetUI<rp::Red3GetTenRewardWindow>();
  ASSERT_NE(results, nullptr);
  Seconds(0.2);
  EXPECT_FLOAT_EQ(results->ctrl->rewardList->transform()->localScale().x, 2);  // one prize: double size
  Shot("Red3GetTenRewardWindow_single");
  results->ctrl->confirmBtn->Press();
  EXPECT_EQ(manager->GetUI<rp::Red3GetTenRewardWindow>(), nullptr);

  // Three chances are too few for a ten-draw.
  w->ctrl->startBtn->Press();
  EXPECT_EQ(tips.back(), "抽奖次数不足，请领取在线红包获得抽奖次数");
  EXPECT_EQ(http->Sent("c/play/single_draw"), 1);
  w->ctrl->cashBtn->Press();
  EXPECT_EQ(tips.back(), "累计88元现金可直接提现至微信");

  // Used over for today.
  account->todayUsedSingleACount = 30;
  // Twelve chances would be enough for a ten-draw, so the refusal can only come from today's 30
  // used draws, the limit in the fixture's tables.
  account->singleASurplusCount = 12;
  // The account was changed directly, without a reply, so the texts need an explicit refresh.
  w->RefreshData();
  EXPECT_EQ(w->ctrl->lotteryCountText->text(), "每日最高抽奖30次");
  w->ctrl->startBtn->Press();
  EXPECT_EQ(tips.back(), "今日次数已用尽");

  w->ctrl->goGetCountBtn->Press();
  EXPECT_EQ(manager->GetUI<rp::Red3Get88Window>(), nullptr);
}

TEST_F(Red3DrawWheelTest, TenResultsRevealAQuarterSecondApartAndAFailedDrawKeepsTheChances) {
  // One earlier draw uses up the free one, and ten chances are the least a ten-draw accepts. Both
  // are set before opening because the window reads them then.
  account->totalUseSingleACount = 1;
  account->singleASurplusCount = 10;
  auto* w = Open<rp::Red3Get88Window>("Red3Get88Window");
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->ctrl->red3GuideHand->activeSelf());
  w->ctrl->startBtn->Press();
  http->FailNext();
  // The failure has to clear the pending flag, or the next press would be swallowed as a second
  // draw; the second request sent below proves it.
  EXPECT_FALSE(w->isRequest);
  EXPECT_EQ(account->singleASurplusCount, 10);
  w->ctrl->startBtn->Press();
  EXPECT_EQ(http->Sent("c/play/single_draw"), 2);

  rp::GCRed3Lottery reply;
  reply.playType = 100;
  reply.totalUseSingleACount = 11;
  reply.resultAList = Rows88({999, 101, 102, 103, 104, 105, 106, 107, 108, 101});  // first area on no cell
  ASSERT_TRUE(Deliver("GCRed3Lottery", reply));
  // Area 999 matches no cell, so TargetCell returns the previous landing, cell 0, and the wheel
  // makes three full turns: 0 + 24.
  EXPECT_EQ(w->endId, 0 + 24);  // lands again on the previous cell
  // Covers the 5 s spin, the 1 s pause and one more step, so the results window has just opened
  // with its first item still hidden.
  Seconds(6.05);
  auto* results = manager->GetUI<rp::Red3GetTenRewardWindow>();
  ASSERT_NE(results, nullptr);
  ASSERT_EQ(results->_rewardItems.size(), 10u);
  EXPECT_FALSE(results->_rewardItems[0]->gameObject()->activeSelf());
  Seconds(0.15);
  EXPECT_TRUE(results->_rewardItems[0]->gameObject()->activeSelf());
  EXPECT_FALSE(results->_rewardItems[1]->gameObject()->activeSelf());
  Seconds(1.5);
  EXPECT_EQ(results->startNum, 10);
  // Ten prizes stay at normal size, unlike the single prize shown doubled.
  EXPECT_FLOAT_EQ(results->ctrl->rewardList->transform()->localScale().x, 1);
  Shot("Red3GetTenRewardWindow_ten");
}

TEST_F(Red3DrawWheelTest, TheHundredWheelClosesMidDrawAndStillShowsThePrizes) {
  account->singleBCurLuckyStar = 37.5;
  account->todayUsedSingleBCount = 6;
  account->singleBSurplusCount = 4;
  auto* w = Open<rp::Red3Get100Window>("Red3Get100Window");
  ASSERT_NE(w, nullptr);
  EXPECT_FLOAT_EQ(w->ctrl->progressValue->fillAmount(), 0.375f);
  EXPECT_EQ(w->ctrl->progressText->text(), "37/100");
  EXPECT_EQ(w->ctrl->startBtnTips->text(), "立即抽奖");
  // Four chances, a daily limit of 20 from the fixture's tables and six used, so 14 are left.
  EXPECT_EQ(w->ctrl->countTips->text(), rp::Red3Get100Window::CountTipsText(4, 20, 6));
  Shot("Red3Get100Window");

  w->ctrl->startBtn->Press();
  rp::GCRed3Lottery reply;
  reply.playType = 101;
  reply.totalUseSingleBCount = 1;
  reply.todayUsedSingleBCount = 7;
  reply.singleBSurplusCount = 3;
  reply.singleBCurLuckyStar = 42;
  // Area 204 and type 103 match the fixture's row 3 of the second table.
  reply.resultBList = R"([{"areaId":204,"bonusType":103,"bonusNum":2,"desc":"锤子"}])";
  ASSERT_TRUE(Deliver("GCRed3Lottery", reply));
  EXPECT_EQ(w->ctrl->startBtnTips->text(), "抽10次");
  Seconds(1);
  // Unlike the 88 wheel, which refuses to close while spinning, this one hands the prizes to the
  // results window on its way out.
  w->ctrl->closeBtn->Press();  // closes at once, also mid-spin
  EXPECT_EQ(manager->GetUI<rp::Red3Get100Window>(), nullptr);
  EXPECT_EQ(windows.Count("Red3GetTenRewardWindow"), 1);
  EXPECT_DOUBLE_EQ(account->singleBCurLuckyStar, 42);
  EXPECT_EQ(account->todayUsedSingleBCount, 7);

  // A draw whose answer arrives after the wheel closed is stored and shown too.
  w = Open<rp::Red3Get100Window>("Red3Get100Window");
  manager->CloseUI("Red3GetTenRewardWindow");
  // The free draw is spent, so ten chances are needed for the press to send anything.
  account->singleBSurplusCount = 10;
  w->RefreshData();
  w->ctrl->startBtn->Press();
  w->ctrl->closeBtn->Press();
  // Differs from the 10 set above, so finding 0 in the account shows that the late reply was
  // stored.
  reply.singleBSurplusCount = 0;
  ASSERT_TRUE(Deliver("GCRed3Lottery", reply));
  EXPECT_EQ(account->singleBSurplusCount, 0);
  // Count adds up openings: it reaches 2 although the first results window was closed.
  EXPECT_EQ(windows.Count("Red3GetTenRewardWindow"), 2);
  // A reply of another draw kind is not this wheel's.
  reply.playType = 102;
  ASSERT_TRUE(Deliver("GCRed3Lottery", reply));
  EXPECT_EQ(windows.Count("Red3GetTenRewardWindow"), 2);
}

}  // namespace
