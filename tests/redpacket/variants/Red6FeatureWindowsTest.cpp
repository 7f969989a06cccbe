// The strategy-F clock-in, sign-in, wheel and extra-withdrawal windows.
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "redpacket/core/CGRegister.h"
#include "redpacket/core/GCInitModel.h"
#include "redpacket/core/GCNewLogin.h"
#include "redpacket/core/Red6RequestRedPacketParameter.h"
#include "redpacket/variants/Red6CashTaskWindow.h"
#include "redpacket/variants/Red6CashTaskWindowCtrl.h"
#include "redpacket/variants/Red6DakaItem.h"
#include "redpacket/variants/Red6DakaWindow.h"
#include "redpacket/variants/Red6DakaWindowCtrl.h"
#include "redpacket/variants/Red6Fixture.h"
#include "redpacket/variants/Red6ReceiveRedPacketWindow.h"
#include "redpacket/variants/Red6ReceiveRedPacketWindowCtrl.h"
#include "redpacket/core/CGRed6GetDaka.h"
#include "redpacket/variants/Red6SignListItem.h"
#include "redpacket/variants/Red6SignWindow.h"
#include "redpacket/variants/Red6SignWindowCtrl.h"
#include "redpacket/variants/Red6WheelItem.h"
#include "redpacket/variants/Red6WheelWindow.h"
#include "redpacket/variants/Red6WheelWindowCtrl.h"

using namespace red6_test;
using Kind = rp::Red6DividentType;

namespace {

// Plays strategy F's windows through on simulated time: a test sets the account, presses buttons,
// delivers replies by hand and checks which window follows. Clock-in claims and wheel spins end in
// Red6ReceiveRedPacketWindow, and closing it brings back the window the reward came from. The base
// SetUp has to run first, since the account and the manager are used right after it. Windows read
// the account when they open, so tests set its fields before that or refresh afterwards.
class Red6FeatureTest : public Red6Test {
 protected:
  void SetUp() override {
    Red6Test::SetUp();
    auto tables = std::make_shared<rp::GCInitModel>();
    // Each entry is an id, the days needed and the reward in tickets. With 3 days clocked in and
    // "[3]" received, the rows come out as claimable (3 of 3), in progress (3 of 7) and received
    // (id 3).
    tables->clockInPage = std::vector<rp::FClockInPageTemplate>{{1, 3, 1000}, {2, 7, 5000}, {3, 2, 2000}};
    rp::GCInitModel::gcInitModel(tables);
    account->cumulateClockInCount = 3;
    account->receiveClockIdList = "[3]";
    account->todayRedCount = 2;
    account->perClockNeedPass = 5;
    rp::RedPacketWindows::Current().Open("Red6WheelWindow", std::any());
    manager->CloseUI("Red6WheelWindow");  // the lamps and cells of a first wheel are built
  }
  void TearDown() override {
    // The picker is static and outlives a test, so one that replaced it would otherwise steer the
    // wheels of later tests.
    rp::Red6WheelWindow::RandomInt() = [](int min, int) { return min; };
    Red6Test::TearDown();
  }
  template <class W>
  W* Open(const std::string& name) {
    rp::RedPacketWindows::Current().Open(name, std::any());
    return manager->GetUI<W>();
  }
};

}  // namespace

TEST_F(Red6FeatureTest, ClockInRowsShowTheirStateAndTheDayProgress) {
  auto* daka = Open<rp::Red6DakaWindow>("Red6DakaWindow");
  ASSERT_NE(daka, nullptr);
  EXPECT_EQ(daka->ctrl->dayNum->text(), "3");
  EXPECT_EQ(daka->ctrl->progress->text(), "领取红包2/5次");
  ASSERT_EQ(daka->rows.size(), 3u);
  auto item = [&](size_t i) { return daka->rows[i]->GetComponent<rp::Red6DakaItem>(); };
  // 3 of 3 days, not yet received: claimable.
  EXPECT_TRUE(item(0)->canGetObj->activeSelf());
  EXPECT_TRUE(item(0)->iconObj->activeSelf());
  // The 1000 tickets of the first entry are shown as money, 0.10 yuan.
  EXPECT_EQ(item(0)->cashNum->text(), "0.10元");
  // 3 of 7 days: in progress.
  EXPECT_EQ(item(1)->desc->text(), "打卡 满7天 可领");
  EXPECT_EQ(item(1)->progressValue->text(), "3/7");
  EXPECT_FLOAT_EQ(item(1)->progressImg->fillAmount(), 3.0f / 7.0f);
  EXPECT_TRUE(item(1)->ingObj->activeSelf());
  EXPECT_FALSE(item(1)->canGetObj->activeSelf());
  // Received already: only the finished mark; more days than needed fill at most full.
  EXPECT_TRUE(item(2)->finishObj->activeSelf());
  EXPECT_FALSE(item(2)->iconObj->activeSelf());
  EXPECT_FALSE(item(2)->ingObj->activeSelf());
  // 3 days against the 2 needed would be 1.5, capped at 1.
  EXPECT_FLOAT_EQ(item(2)->progressImg->fillAmount(), 1.0f);
  Shot("Red6DakaWindow");

  // With 5 of 5 the day is complete, and the counter text gives way to a message.
  account->todayRedCount = 5;
  manager->RefreshAllData();
  EXPECT_EQ(daka->ctrl->progress->text(), "今日已完成,请明日再来");
  EXPECT_EQ(daka->rows.size(), 3u);  // rebuilt, not added to
}

TEST_F(Red6FeatureTest, AClockInClaimSendsOnceAndItsRewardFliesWhenTheWindowClosesAgain) {
  auto* daka = Open<rp::Red6DakaWindow>("Red6DakaWindow");
  auto* item = daka->rows[0]->GetComponent<rp::Red6DakaItem>();
  item->getRewardBtn->Press();
  item->getRewardBtn->Press();
  // The first press disables the button, so the second one sends nothing.
  EXPECT_EQ(http->Sent("/f/receive/clock_reward"), 1);
  EXPECT_FALSE(item->getRewardBtn->interactable());

  rp::GCRed6GetDaka reply;
  reply.clockTicket = 1000;
  reply.currentTicket = 9000;
  // The reply brings the whole list of received ids, not just the new one. Id 1 in it is what
  // turns the first row into a finished one when the window is built again.
  reply.receiveClockIdList = "[3,1]";
  ASSERT_TRUE(Deliver("GCRed6GetDaka", reply));
  EXPECT_EQ(Window("Red6DakaWindow"), nullptr);
  auto* result = manager->GetUI<rp::Red6ReceiveRedPacketWindow>();
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(account->currentTicket, 9000);
  // The follow-up after the flight asks for the help window: it must wait for the clock-in window.
  rp::GCRed6RequestRed::Instance = std::make_shared<rp::GCRed6RequestRed>();
  rp::GCRed6RequestRed::Instance->isShowHelpWindow = true;
  result->ctrl->closeBtn->Press();
  // The clock-in window is back, rebuilt from the account; no coins fly before it closes.
  auto* again = manager->GetUI<rp::Red6DakaWindow>();
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(again->rows[0]->GetComponent<rp::Red6DakaItem>()->finishObj->activeSelf());
  Seconds(1);
  EXPECT_EQ(windows.Count("Red6ADHelpWindow"), 0);
  // The close releases the waiting flight, and the help window opens once that is over; two
  // seconds cover both.
  manager->CloseUI("Red6DakaWindow");
  Seconds(2);
  EXPECT_EQ(windows.Count("Red6ADHelpWindow"), 1);
}

TEST_F(Red6FeatureTest, SignInDaysAndTheSignButtonLeadToTheSignGate) {
  account->totalSignCount = 3;
  account->hadSign = false;
  auto* sign = Open<rp::Red6SignWindow>("Red6SignWindow");
  ASSERT_NE(sign, nullptr);
  ASSERT_EQ(sign->items.size(), 7u);
  for (size_t i = 0; i < sign->items.size(); ++i) {
    EXPECT_EQ(sign->items[i]->title->text(), "第" + std::to_string(i + 1) + "天");
    // Signed days are counted from the front: a total of 3 marks cells 0 to 2 and leaves the other
    // four open.
    EXPECT_EQ(sign->items[i]->signedDay(), i < 3) << i;
  }
  EXPECT_EQ(sign->ctrl->signBtnText->text(), "立即签到");
  Shot("Red6SignWindow");
  // The press hands over to the request window with the kind Sign and closes the sign-in window.
  sign->ctrl->signBtn->Press();
  const auto* gate = windows.Last<rp::Red6RequestRedPacketParameter>("Red6RequestRedPacketWindow");
  ASSERT_NE(gate, nullptr);
  EXPECT_EQ(gate->type, Kind::Sign);
  EXPECT_EQ(Window("Red6SignWindow"), nullptr);

  manager->CloseUI("Red6RequestRedPacketWindow");
  account->hadSign = true;
  sign = Open<rp::Red6SignWindow>("Red6SignWindow");
  EXPECT_EQ(sign->ctrl->signBtnText->text(), "已签到");
  sign->ctrl->signBtn->Press();
  // The count covers the whole test, so 1 is the opening from the first press: on a signed day the
  // button opens nothing and leaves the window up.
  EXPECT_EQ(windows.Count("Red6RequestRedPacketWindow"), 1);
  EXPECT_NE(Window("Red6SignWindow"), nullptr);
}

TEST(Red6WheelRules, PickedCellsAndEasing) {
  auto& random = rp::Red6WheelWindow::RandomInt();
  // Kept and put back below, because the reference reaches the static picker that the wheel itself
  // uses.
  auto saved = random;
  for (int pick : {0, 1}) {
    random = [pick](int, int) { return pick; };
    // The picked number is an index into the cells of a level: for level 3, 0 gives cell 2 and 1
    // gives cell 6.
    EXPECT_EQ(rp::Red6WheelWindow::PickCell(3), pick == 0 ? 2 : 6);
    EXPECT_EQ(rp::Red6WheelWindow::PickCell(1), pick == 0 ? 0 : 5);
  }
  // Levels without cells of their own, here 0 and 7, fall back to cell 0.
  EXPECT_EQ(rp::Red6WheelWindow::PickCell(0), 0);
  EXPECT_EQ(rp::Red6WheelWindow::PickCell(7), 0);
  random = saved;
  // Half the time gives the middle of the way, 2 + (26 - 2) / 2 = 14, and both ends are met
  // exactly.
  EXPECT_FLOAT_EQ(rp::Red6WheelWindow::EasedPosition(2, 26, 0.5f), 14.0f);
  EXPECT_FLOAT_EQ(rp::Red6WheelWindow::EasedPosition(2, 26, 0.0f), 2.0f);
  EXPECT_FLOAT_EQ(rp::Red6WheelWindow::EasedPosition(2, 26, 1.0f), 26.0f);
  EXPECT_EQ(rp::Red6WheelItem::LevelText(2), "中量红包");
}

TEST_F(Red6FeatureTest, AWheelSpinIsOneVideoOneRequestAndStopsOnACellOfTheLevel) {
  account->surplusTurntableNum = 3;
  // Taking the maximum makes the stop predictable: a reward of level 3 then lands on cell 6
  // instead of 2.
  rp::Red6WheelWindow::RandomInt() = [](int, int max) { return max; };
  auto* wheel = Open<rp::Red6WheelWindow>("Red6WheelWindow");
  ASSERT_NE(wheel, nullptr);
  EXPECT_EQ(wheel->ctrl->remainText->text(), "剩余次数:3");
  ASSERT_EQ(wheel->red6WheelItems.size(), 8u);
  EXPECT_EQ(wheel->red6WheelItems[2]->desc->text(), "大量红包");
  Shot("Red6WheelWindow");
  wheel->ctrl->startBtn->Press();
  // A second press must not ask for a second video.
  wheel->ctrl->startBtn->Press();
  EXPECT_EQ(listener->rewardPositions, std::vector<std::string>{"Red6RedPacket"});
  ads::AdInfo ad(10, 0.05, "w");
  CloseVideo(&ad);
  // A close reported twice must still lead to a single request, or one video would be paid twice.
  CloseVideo(&ad);
  EXPECT_EQ(http->Sent("/f/ad/divident"), 1);

  rp::GCRed6RequestRed reply;
  reply.dividentType = int(Kind::Wheel);
  reply.dividents = 300;
  reply.rewardLevel = 3;
  reply.surplusTurntableNum = 2;
  ASSERT_TRUE(Deliver("GCRed6RequestRed", reply));
  EXPECT_TRUE(wheel->isStart);
  EXPECT_EQ(wheel->lastResult, 6);
  // 30 is 3 * 8 + 6: three full rounds of the eight cells, then on to cell 6.
  EXPECT_EQ(wheel->endId, 30);
  // The remaining count is taken over as soon as the reply comes, while the wheel still turns; the
  // account, the red point and the text all have to agree on 2.
  EXPECT_EQ(account->surplusTurntableNum, 2);
  EXPECT_EQ(rp::Red2RedPoint::GetRedPointTypeNum(rp::Red2RedPointType::Red6Wheel), 2);
  EXPECT_EQ(wheel->ctrl->remainText->text(), "剩余次数:2");
  wheel->ctrl->startBtn->Press();  // no second spin while this one runs
  EXPECT_EQ(listener->rewardPositions.size(), 1u);
  Seconds(2.5);
  // Halfway through the spin the easing stands midway between 0 and 30. The tolerance of one cell
  // allows for the frame steps.
  EXPECT_NEAR(wheel->currId, 15.0f, 1.0f);
  // After 5.2 seconds in all the spin is over: the wheel closes by itself and the result takes its
  // place.
  Seconds(2.7);
  EXPECT_EQ(Window("Red6WheelWindow"), nullptr);
  auto* result = manager->GetUI<rp::Red6ReceiveRedPacketWindow>();
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->ctrl->rewardDesc->text(), "红包券x300");
  result->ctrl->closeBtn->Press();
  Seconds(2);
  EXPECT_NE(Window("Red6WheelWindow"), nullptr);  // a new wheel for the next spin
}

TEST_F(Red6FeatureTest, AWheelReplyAfterTheWheelClosedIsStillPaidAndShown) {
  auto* wheel = Open<rp::Red6WheelWindow>("Red6WheelWindow");
  wheel->ctrl->startBtn->Press();
  CloseVideo(nullptr);
  manager->CloseUI("Red6WheelWindow");
  rp::GCRed6RequestRed reply;
  reply.dividentType = int(Kind::Wheel);
  reply.dividents = 120;
  reply.currentTicket = 7777;
  reply.surplusTurntableNum = 1;
  // There is no wheel left to turn, so the reply has to reach the account and open the result
  // window directly.
  ASSERT_TRUE(Deliver("GCRed6RequestRed", reply));
  EXPECT_EQ(account->currentTicket, 7777);
  EXPECT_EQ(account->surplusTurntableNum, 1);
  EXPECT_NE(manager->GetUI<rp::Red6ReceiveRedPacketWindow>(), nullptr);
}

TEST_F(Red6FeatureTest, ClosingTheWheelMidSpinStillShowsTheReward) {
  auto* wheel = Open<rp::Red6WheelWindow>("Red6WheelWindow");
  wheel->ctrl->startBtn->Press();
  CloseVideo(nullptr);
  rp::GCRed6RequestRed reply;
  reply.dividentType = int(Kind::Wheel);
  reply.dividents = 80;
  reply.rewardLevel = 1;
  ASSERT_TRUE(Deliver("GCRed6RequestRed", reply));
  // One second is well short of the spin's length, so the close comes while the wheel still turns.
  // The result must then open at the close instead of at the stop.
  Seconds(1);
  manager->CloseUI("Red6WheelWindow");
  auto* result = manager->GetUI<rp::Red6ReceiveRedPacketWindow>();
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->ctrl->rewardDesc->text(), "红包券x80");
}

TEST_F(Red6FeatureTest, ExtraWithdrawalProgressAndClaim) {
  struct Case {
    int need, had;
    float fill;
    const char* label;
    bool sends;
  };
  // 5 of 20 fills 5 / 20 = 0.25 and is refused with 20 - 5 = 15 to go. A need of 0 can be claimed
  // at once, but its bar stays at 0, so the fill must not come from dividing by the need.
  for (const Case& c : {Case{20, 5, 0.25f, "未完成", false}, Case{20, 20, 1.0f, "点击领取", true},
                        Case{0, 0, 0.0f, "点击领取", true}}) {
    SCOPED_TRACE(c.need);
    account->increaseCashNeedPass = c.need;
    account->hadPassForIncreaseCash = c.had;
    // The request counter runs on over the cases, so each one measures its own difference; the
    // tips are cleared for the same reason.
    const int sentBefore = http->Sent("/f/increase/cash_num");
    tips.clear();
    auto* task = Open<rp::Red6CashTaskWindow>("Red6CashTaskWindow");
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task->ctrl->progressDesc->text(), "领取" + std::to_string(c.need) + "个红包即可获得");
    EXPECT_EQ(task->ctrl->progressValue->text(), std::to_string(c.had) + "/" + std::to_string(c.need));
    EXPECT_FLOAT_EQ(task->ctrl->progressImg->fillAmount(), c.fill);
    EXPECT_EQ(task->ctrl->getBtnDesc->text(), c.label);
    if (c.need == 20 && c.had == 5) Shot("Red6CashTaskWindow");
    task->ctrl->getBtn->Press();
    EXPECT_EQ(http->Sent("/f/increase/cash_num") - sentBefore, c.sends ? 1 : 0);
    if (c.sends) {
      EXPECT_EQ(Window("Red6CashTaskWindow"), nullptr);
    } else {
      EXPECT_EQ(tips, std::vector<std::string>{"还差15个红包即可完成任务"});
      // A refused claim leaves the window open, whereas a sent one closes it, so only this branch
      // has to clear the way for the next case.
      manager->CloseUI("Red6CashTaskWindow");
    }
  }
}
