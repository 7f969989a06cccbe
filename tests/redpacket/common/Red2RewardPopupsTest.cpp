// The reward popups: what they show, the close countdown, the level-passed
// mode, the doubling flow, the bonus popup's life and the one-button notices.
#include <gtest/gtest.h>

#include "platform/core/FrameLoop.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "redpacket/common/Red2FirstRewardWindow.h"
#include "redpacket/common/Red2FirstRewardWindowCtrl.h"
#include "redpacket/common/Red2GetADRewardWindow.h"
#include "redpacket/common/Red2GetADRewardWindowCtrl.h"
#include "redpacket/common/Red2GetCashRewardWindow.h"
#include "redpacket/common/Red2GetCashRewardWindowCtrl.h"
#include "redpacket/common/Red2GoalTipWindow.h"
#include "redpacket/common/Red2GoalTipWindowCtrl.h"
#include "redpacket/common/Red2OtherRewardWindow.h"
#include "redpacket/common/Red2OtherRewardWindowCtrl.h"
#include "redpacket/common/Red2OtherRewardWindowParameterBase.h"
#include "redpacket/common/Red2WindowFixture.h"
#include "redpacket/core/RedPacketHubServices.h"
#include "redpacket/core/CGDoubleReward.h"
#include "redpacket/core/Red2GetCashRewardParams.h"
#include "redpacket/core/Red2TipsWindowParameterBase.h"

using namespace red2_test;
using RewardType = rp::DoubleRewardType;

// Describe turns the parameters into display values without a window, so the choice of lines, icon
// and mode can be checked by table. Gold is cut to a whole number (12.7 gives 12, not 13), while
// cash keeps two decimals.
TEST(Red2GetCashRewardWindow, WhatThePopupShows) {
  struct Case {
    const char* name;
    // Four values in braces are money, bonus type, reward kind and close action. With five values,
    // the welfare amount comes third, before the kind.
    rp::Red2GetCashRewardWindowParams p;
    bool two, cashLine, gold, pass;
    const char* amount;
    const char* welfare;
  };
  // Zero money is judged by its kind: a level pass switches to the passed mode, a sign reward just
  // shows +0.00元. As soon as welfare is present the two-line layout is used and the single amount
  // stays empty; its cash line appears for 0.5 but not for 0.
  const Case cases[] = {
      {"gold truncated", {12.7, 1, RewardType::Sign, nullptr}, false, false, true, false, "+12金币", ""},
      {"cash two decimals", {0.3, 0, RewardType::RedRain, nullptr}, false, false, false, false, "+0.30元", ""},
      {"level pass of 0", {0, 0, RewardType::GamePass, nullptr}, false, false, false, true, "+0.00元", ""},
      {"zero of another kind", {0, 0, RewardType::Sign, nullptr}, false, false, false, false, "+0.00元", ""},
      {"welfare only", {0, 0, 2.5, RewardType::EveryDayTask, nullptr}, true, false, false, false, "", "+2.5点"},
      {"cash and welfare", {0.5, 0, 3, RewardType::Achieve, nullptr}, true, true, false, false, "", "+3点"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto d = rp::Red2GetCashRewardWindow::Describe(c.p);
    EXPECT_EQ(d.twoRewards, c.two);
    EXPECT_EQ(d.showCashLine, c.cashLine);
    EXPECT_EQ(d.goldIcon, c.gold);
    EXPECT_EQ(d.passMode, c.pass);
    EXPECT_EQ(d.amount, c.amount);
    EXPECT_EQ(d.welfareLine, c.welfare);
  }
  EXPECT_EQ(rp::Red2GetCashRewardWindow::Describe({0.5, 0, 3, RewardType::Achieve, nullptr}).cashLine, "+0.50元");
}

TEST(Red2GetCashRewardWindow, BonusTextAndAdPosition) {
  rp::GCDoubleReward reply;
  reply.bonusType = 0;
  reply.redMoney = 0.3;
  EXPECT_EQ(rp::Red2GetCashRewardWindow::BonusText(reply), "获得翻倍奖励 +0.30元");
  // A non-zero exp adds a welfare part behind the money, so 3 becomes 3点福利值 after a space.
  reply.exp = 3;
  EXPECT_EQ(rp::Red2GetCashRewardWindow::BonusText(reply), "获得翻倍奖励 +0.30元 3点福利值");
  // Resetting the whole reply drops the exp and redMoney set above; otherwise the welfare part
  // would show up in the gold text too.
  reply = {};
  reply.bonusType = 1;
  reply.gold = 300;
  EXPECT_EQ(rp::Red2GetCashRewardWindow::BonusText(reply), "获得翻倍奖励 +300金币");
  reply.gold = 0;
  EXPECT_EQ(rp::Red2GetCashRewardWindow::BonusText(reply), "获得翻倍奖励 +");
  // The ad position is DoubleReward followed by the name of the reward kind. The listener gets
  // this same string when the video is asked for.
  EXPECT_EQ(rp::Red2GetCashRewardWindow::AdPosition(RewardType::GamePass), "DoubleRewardGamePass");
  EXPECT_EQ(rp::Red2GetCashRewardWindow::AdPosition(RewardType::EveryDayTask), "DoubleRewardEveryDayTask");
}

class Red2RewardPopupTest : public Red2WindowTest {
 protected:
  // Opens the popup by its name through the general window interface and then fetches the concrete
  // window from the manager. The counter is cleared first, so closeActions belongs to the popup
  // opened last. Callers must check the result for null, since a failed open is only recorded here
  // and does not stop the test.
  rp::Red2GetCashRewardWindow* OpenReward(double money, int bonusType, RewardType type) {
    closeActions = 0;
    EXPECT_TRUE(rp::RedPacketWindows::Current().Open(
        "Red2GetCashRewardWindow", rp::Red2GetCashRewardParams{money, bonusType, type, [this] { ++closeActions; }}));
    return manager->GetUI<rp::Red2GetCashRewardWindow>();
  }
  // Visibility is taken from the whole hierarchy, so a button that is active itself but sits under
  // a hidden parent counts as hidden. Null counts as hidden too, which means that a negative check
  // does not prove the reference is set.
  static bool Shown(engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
  static bool Shown(engine::GameObject* g) { return g && g->activeInHierarchy(); }
  void Seconds(double s) {
    // Time moves in quarter-second frames, so 3.25 seconds are 13 steps. The small tolerance keeps
    // a rounding remainder in the sum from adding one more step.
    for (double t = 0; t < s - 1e-9; t += 0.25) engine::FrameLoop::Step(0.25);
  }
  int closeActions = 0;
};

TEST_F(Red2RewardPopupTest, CountdownRefusesClosingThenShowsOneCloseButton) {
  auto* popup = OpenReward(0.3, 0, RewardType::RedRain);
  ASSERT_NE(popup, nullptr);
  auto* c = popup->ctrl;
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->rewardNum->text(), "+0.30元");
  EXPECT_EQ(c->getRewardTipsText->text(), "继续赚钱");
  EXPECT_TRUE(popup->isStartCount);
  EXPECT_EQ(c->imageCloseCount->text(), "3");
  EXPECT_FALSE(Shown(c->imageCloseBtn.get()));
  EXPECT_FALSE(Shown(c->textCloseBtn.get()));
  Shot("Red2GetCashRewardWindow");
  // While the count runs, TryClose must leave the popup open. After the countdown, the close
  // button below does close it.
  popup->TryClose();
  EXPECT_NE(manager->GetUI<rp::Red2GetCashRewardWindow>(), nullptr);
  Seconds(1.0);
  EXPECT_EQ(c->imageCloseCount->text(), "2");
  // Together with the second above this makes 3.25 seconds, a quarter past the end of the count,
  // so the check does not depend on which frame reaches exactly three.
  Seconds(2.25);
  EXPECT_FALSE(popup->isStartCount);
  EXPECT_FALSE(Shown(c->imageCloseCount.get()));
  // The reward kind decides which close button appears: red rain gets the picture button, a level
  // pass the text button. The other one stays hidden.
  EXPECT_TRUE(Shown(c->imageCloseBtn.get()));
  EXPECT_FALSE(Shown(c->textCloseBtn.get()));

  int moneyEvents = 0;
  // Subscribing just before the press leaves out money events raised while the popup opened. The
  // handler refers to a local counter, so it has to be released before the test returns.
  auto sub = rp::GCNewLogin::currMoneyChange().Subscribe([&] { ++moneyEvents; });
  c->imageCloseBtn->Press();
  sub->Release();
  EXPECT_EQ(manager->GetUI<rp::Red2GetCashRewardWindow>(), nullptr);
  EXPECT_EQ(closeActions, 1);
  EXPECT_EQ(moneyEvents, 1);  // the coins land and the bars count up
  EXPECT_EQ(listener->gamePassClick, 0);
}

TEST_F(Red2RewardPopupTest, LevelPassRewardShowsTheTextCloseButtonAfterTheCountdown) {
  auto* popup = OpenReward(0.5, 0, RewardType::GamePass);
  ASSERT_NE(popup, nullptr);
  Seconds(3.25);
  EXPECT_TRUE(Shown(popup->ctrl->textCloseBtn.get()));
  EXPECT_FALSE(Shown(popup->ctrl->imageCloseBtn.get()));
  popup->ctrl->textCloseBtn->Press();
  // Closing a level-pass reward also reports to the game's listener. The red rain popup above
  // leaves that counter at 0.
  EXPECT_EQ(listener->gamePassClick, 1);
}

TEST_F(Red2RewardPopupTest, LevelPassOfNothingShowsThePassedPictureAndClosesWithoutAVideo) {
  auto* popup = OpenReward(0, 0, RewardType::GamePass);
  ASSERT_NE(popup, nullptr);
  auto* c = popup->ctrl;
  EXPECT_TRUE(popup->isShowPassIcon);
  // Passed mode starts no countdown, so the button below works at once without stepping any time.
  EXPECT_FALSE(popup->isStartCount);
  EXPECT_TRUE(Shown(c->passGameImg.get()));
  EXPECT_FALSE(Shown(c->rewardNum.get()));
  EXPECT_FALSE(Shown(c->multiBg.get()));
  EXPECT_FALSE(Shown(c->imageCloseCount.get()));
  EXPECT_EQ(c->adBtnText->text(), rp::RedPacketGlobalConfig::DoubleRewardCloseTips2);
  Shot("Red2GetCashRewardWindowPassed");
  int moneyEvents = 0;
  auto sub = rp::GCNewLogin::currMoneyChange().Subscribe([&] { ++moneyEvents; });
  c->adRewardBtn->Press();
  sub->Release();
  // In passed mode the video button serves as a plain close button: no ad position may reach the
  // listener, yet the level-pass hook still fires.
  EXPECT_TRUE(listener->rewardPositions.empty());
  EXPECT_EQ(manager->GetUI<rp::Red2GetCashRewardWindow>(), nullptr);
  EXPECT_EQ(listener->gamePassClick, 1);
  EXPECT_EQ(moneyEvents, 0);  // nothing won, no coins
}

TEST_F(Red2RewardPopupTest, WelfareOnlyRewardShowsItsLineAndStillFliesCoins) {
  // OpenReward has no welfare argument, so the window is opened with its own parameter type, in
  // the five-value form.
  auto* popup = manager->OpenUI<rp::Red2GetCashRewardWindow>(
      std::make_shared<rp::Red2GetCashRewardWindowParams>(0, 0, 2.5, RewardType::EveryDayTask, nullptr));
  ASSERT_NE(popup, nullptr);
  auto* c = popup->ctrl;
  EXPECT_TRUE(Shown(c->twoRewardListObj.get()));
  EXPECT_FALSE(Shown(c->oneRewardObj.get()));
  EXPECT_FALSE(Shown(c->redRewardObj.get()));
  EXPECT_EQ(c->fuLiRewardNum->text(), "+2.5点");
  EXPECT_FALSE(popup->isShowPassIcon);
  Seconds(3.25);
  int moneyEvents = 0;
  auto sub = rp::GCNewLogin::currMoneyChange().Subscribe([&] { ++moneyEvents; });
  c->imageCloseBtn->Press();
  sub->Release();
  // The money is 0 here, but 2.5 points of welfare were won, so the coins still fly and raise the
  // event. A level pass of nothing raises none.
  EXPECT_EQ(moneyEvents, 1);
}

TEST_F(Red2RewardPopupTest, DoublingAsksForTheVideoAndItsReplyOpensTheBonusPopup) {
  std::vector<std::string> toasts;
  // The toast hook has to be in place before the press, because the hint is given at the moment
  // the video is asked for.
  rp::RedPacketHubServices::Instance().nativeToast = [&](const std::string& text, int) { toasts.push_back(text); };
  auto* popup = OpenReward(0.3, 0, RewardType::EveryDayTask);
  ASSERT_NE(popup, nullptr);
  popup->ctrl->adRewardBtn->Press();
  EXPECT_EQ(listener->rewardPositions, std::vector<std::string>{"DoubleRewardEveryDayTask"});
  EXPECT_EQ(toasts, std::vector<std::string>{"观看视频即可获得翻倍奖励"});
  EXPECT_TRUE(Shown(popup->ctrl->adRewardBtn.get()));  // active until the reply

  // Both counters start after the press and before the reply, so they count only what the reply
  // sets off.
  int moneyEvents = 0, welfareEvents = 0;
  auto moneySub = rp::GCNewLogin::currMoneyChange().Subscribe([&] { ++moneyEvents; });
  auto welfareSub = rp::GCNewLogin::WelfareExpChange().Subscribe([&] { ++welfareEvents; });
  // The reply carries new totals next to the bonus itself: 1.8, 40 and the welfare values go to
  // the account, while redMoney 0.3 and exp 3 make up the text of the bonus popup.
  rp::GCDoubleReward reply;
  reply.currentMoney = 1.8;
  reply.currentGold = 40;
  reply.bonusType = 0;
  reply.redMoney = 0.3;
  reply.exp = 3;
  reply.welfareLevel = 2;
  reply.welfareExp = 7;
  popup->ReceiveDoubleReward(reply);  // also during the countdown
  moneySub->Release();
  welfareSub->Release();
  // No time has been stepped since opening, so the countdown is still running. The reply closes
  // the popup all the same, although a player's attempt to close it would be refused at this
  // point.
  EXPECT_EQ(manager->GetUI<rp::Red2GetCashRewardWindow>(), nullptr);
  EXPECT_DOUBLE_EQ(account->currentMoney, 1.8);
  EXPECT_EQ(account->currentGold, 40);
  EXPECT_EQ(account->welfareLevel, 2);
  EXPECT_EQ(account->welfareExp, 7);
  EXPECT_EQ(welfareEvents, 1);
  EXPECT_EQ(moneyEvents, 1);  // only once: by the coins of the close, not by storing
  EXPECT_EQ(closeActions, 1);
  auto* bonus = manager->GetUI<rp::Red2GetADRewardWindow>();
  ASSERT_NE(bonus, nullptr);
  EXPECT_EQ(bonus->ctrl->desc->text(), "获得翻倍奖励 +0.30元 3点福利值");
  EXPECT_EQ(bonus->ctrl->tips->text(), "<size=32>看视频辛苦啦</size>");
  Shot("Red2GetADRewardWindow");
}

TEST_F(Red2RewardPopupTest, BonusPopupClosesAfterTwoSecondsEvenWhenTheGameIsPaused) {
  ASSERT_TRUE(rp::RedPacketWindows::Current().Open("Red2GetADRewardWindow",
                                                   rp::Red2GetADRewardWindowParameter{1, "获得翻倍奖励 +300金币", "", nullptr}));
  auto* bonus = manager->GetUI<rp::Red2GetADRewardWindow>();
  ASSERT_NE(bonus, nullptr);
  // With the time scale at 0, scaled time stands still, so the popup must count its two seconds in
  // unscaled time. It is still there after 1.75 seconds and gone after 2.25.
  engine::Time::SetTimeScale(0);
  Seconds(1.75);
  EXPECT_NE(manager->GetUI<rp::Red2GetADRewardWindow>(), nullptr);
  Seconds(0.5);
  // The scale is global and is set back before the last check. The assertions that could end the
  // test early all stand before the change.
  engine::Time::SetTimeScale(1);
  EXPECT_EQ(manager->GetUI<rp::Red2GetADRewardWindow>(), nullptr);
}

TEST_F(Red2RewardPopupTest, FirstRewardNoticeRunsItsActionOrTheLevelPassHook) {
  // No action is passed here, so the confirm button falls back to the level-pass hook of the
  // listener.
  ASSERT_TRUE(rp::RedPacketWindows::Current().Open(
      "Red2FirstRewardWindow",
      rp::Red2TipsWindowParameterBase("<size=50>获得现金奖励<color=#E9FC44>0.30</color>元</size>\n\n"
                                      "距离下次提现机会,还差<color=#E9FC44>4</color>个红包",
                                      "继续赚钱")));
  auto* first = manager->GetUI<rp::Red2FirstRewardWindow>();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->ctrl->confirmDesc->text(), "继续赚钱");
  Shot("Red2FirstRewardWindow");
  first->ctrl->confirmBtn->Press();
  EXPECT_EQ(manager->GetUI<rp::Red2FirstRewardWindow>(), nullptr);
  EXPECT_EQ(listener->gamePassClick, 1);

  int actions = 0;
  ASSERT_TRUE(rp::RedPacketWindows::Current().Open(
      "Red2FirstRewardWindow", rp::Red2TipsWindowParameterBase("恭喜你获得新手提现机会", "立即提现", [&] { ++actions; })));
  manager->GetUI<rp::Red2FirstRewardWindow>()->ctrl->confirmBtn->Press();
  EXPECT_EQ(actions, 1);
  // The hook count is still 1 from the first notice: an action given by the caller replaces the
  // hook and does not run in addition to it.
  EXPECT_EQ(listener->gamePassClick, 1);
}

TEST_F(Red2RewardPopupTest, GoalTipTellsWhatIsStillNeeded) {
  // The fixture's account still needs 5 packets. The ready text comes up in three other cases:
  // when the flag is true, when nothing is needed any more, and when there is no account at all.
  EXPECT_EQ(rp::Red2GoalTipWindow::GoalText(account.get(), false), "领取5个红包即可提现");
  EXPECT_EQ(rp::Red2GoalTipWindow::GoalText(account.get(), true), "可以去 提现了哦!");
  account->needPassForExchangeCash = 0;
  EXPECT_EQ(rp::Red2GoalTipWindow::GoalText(account.get(), false), "可以去 提现了哦!");
  EXPECT_EQ(rp::Red2GoalTipWindow::GoalText(nullptr, false), "可以去 提现了哦!");
  // Put back to 5, because the window opened next builds its text from this same account.
  account->needPassForExchangeCash = 5;

  // An empty parameter is enough for this window.
  ASSERT_TRUE(rp::RedPacketWindows::Current().Open("Red2GoalTipWindow", std::any()));
  auto* tip = manager->GetUI<rp::Red2GoalTipWindow>();
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->ctrl->desc->text(), "领取5个红包即可提现");
  Shot("Red2GoalTipWindow");
  tip->ctrl->closeBtn->Press();
  EXPECT_EQ(manager->GetUI<rp::Red2GoalTipWindow>(), nullptr);
  EXPECT_EQ(listener->goalTipsClose, 1);
}

TEST_F(Red2RewardPopupTest, ResultDialogRunsItsActionThenCloses) {
  int actions = 0;
  // Set from inside the action, this tells whether the manager still finds the dialog at that
  // moment. It pins the order: the action runs first and the dialog closes afterwards, so an
  // action must not count on the dialog being gone.
  bool openDuringAction = false;
  manager->OpenUI<rp::Red2OtherRewardWindow>(std::make_shared<rp::Red2OtherRewardWindowParameterBase>(
      "恭喜获得 <color=#E8423A>0.88元</color>", "继续闯关", [&] {
        ++actions;
        openDuringAction = manager->GetUI<rp::Red2OtherRewardWindow>() != nullptr;
      }));
  auto* dialog = manager->GetUI<rp::Red2OtherRewardWindow>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->ctrl->confirmDesc->text(), "继续闯关");
  Shot("Red2OtherRewardWindow");
  dialog->ctrl->confirmBtn->Press();
  EXPECT_EQ(actions, 1);
  EXPECT_TRUE(openDuringAction);
  EXPECT_EQ(manager->GetUI<rp::Red2OtherRewardWindow>(), nullptr);
}
