// The eight-sector lottery: the wheel turns to the server's sector in 3 s and
// rests there, the prize opens in the reward popup with the server's ad after
// it, no draws left, a failed or late draw, and the head-up entry's lamps.
#include <gtest/gtest.h>

#include "redpacket/common/Red2GamesFixture.h"
#include "redpacket/common/Red2GetCashRewardWindow.h"
#include "redpacket/common/Red2LotteryItem.h"
#include "redpacket/common/Red2LotteryPlane.h"
#include "redpacket/common/Red2LotteryWindow.h"
#include "redpacket/common/Red2LotteryWindowCtrl.h"
#include "redpacket/core/GCInitModel.h"
#include "redpacket/core/Red2TipsWindowParameterBase.h"
#include "redpacket/core/RedPacketHubServices.h"

using namespace red2_test;

namespace {

using Window = rp::Red2LotteryWindow;

// Checks the lottery from its angle arithmetic up to the window, the reward popup and the entry
// plane. The fixture fills the prize table and opens the wheel; a press sends a draw, and the test
// then plays the server by delivering or failing the reply while simulated seconds move the spin
// on. The account's remaining draws, the wheel's isRequest and isStart flags and the recorded
// windows and ads show the result. A reply has to follow a press, and the popup has to be closed
// before the ad step runs.
TEST(Red2LotteryWindow, SectorAnglesFiveTurnsBeyondAndRestingAngles) {
  struct Case {
    int areaId, sector;
    float finalAngle, resting;
  };
  // A sector is 45 degrees and the wheel turns backwards: area 3 is sector 2, so it ends at -1800
  // - 2 * 45 = -1890 and rests at -90 once the five full turns are dropped. Areas outside 1 to 8
  // are clamped, so 12 lands on sector 7 and 0 or -4 on sector 0.
  const Case cases[] = {{1, 0, -1800, 0},   {3, 2, -1890, -90}, {4, 3, -1935, -135},
                        {8, 7, -2115, -315}, {12, 7, -2115, -315}, {0, 0, -1800, 0}, {-4, 0, -1800, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.areaId);
    EXPECT_EQ(Window::SectorFor(c.areaId), c.sector);
    EXPECT_FLOAT_EQ(Window::FinalAngle(c.sector), c.finalAngle);
    EXPECT_FLOAT_EQ(Window::RestingAngle(c.finalAngle), c.resting);
  }
  // The easing must meet both ends exactly, or the wheel would jump at start or stop. Its midpoint
  // of 0.5 is what the half-time angle checks below rely on.
  EXPECT_FLOAT_EQ(Window::Smootherstep(0), 0);
  EXPECT_FLOAT_EQ(Window::Smootherstep(0.5f), 0.5f);
  EXPECT_FLOAT_EQ(Window::Smootherstep(1), 1);
  EXPECT_EQ(Window::RemainText(3), "剩余抽奖次数:3/20");
}

class Red2LotteryTest : public Red2GamesTest {
 protected:
  void SetUp() override {
    Red2GamesTest::SetUp();
    listener->config.red2_isOpenLottery = true;
    auto tables = std::make_shared<rp::GCInitModel>();
    tables->newDrawPage.emplace();
    const double prizes[] = {5, 0.1, 10, 0.2, 50, 0.3, 100};  // one row short of the wheel
    // Seven rows for eight sectors, so that opening the wheel also covers a sector without a prize
    // row.
    for (int i = 0; i < 7; ++i)
      tables->newDrawPage->push_back({i + 1, prizes[i], "奖品" + std::to_string(i + 1), 0});
    rp::GCInitModel::gcInitModel(tables);
  }
  // Opens by name, the way other code reaches the window, and returns null if nothing opened. The
  // expectation does not stop the test, so callers assert on the pointer.
  Window* OpenWheel() {
    EXPECT_TRUE(rp::RedPacketWindows::Current().Open("Red2LotteryWindow", std::any()));
    return manager->GetUI<Window>();
  }
  float WheelAngle(Window* w) { return w->ctrl->lotteryList->localRotation(); }
  // Press, then the 0.4 s press animation.
  void Play(Window* w) {
    w->ctrl->playBtn->Press();
    // The extra 0.05 s carries the clock past the end of the press animation, after which the draw
    // is sent.
    Seconds(0.45);
  }
  // The multiplied prize is set to three times the money so that the two amounts differ; ad
  // defaults to 0, which asks for no ad after the prize.
  static rp::GCLotteryTrigger Reply(int areaId, int left, double money, int ad = 0) {
    rp::GCLotteryTrigger r;
    r.areaId = areaId;
    r.surplusDrawNum = left;
    r.redMoney = money;
    r.nextMultipleRed = money * 3;
    r.hadAdShow = ad;
    return r;
  }
  bool DeliverDraw(rp::GCLotteryTrigger r) { return Deliver("GCLotteryTrigger", r); }
};

TEST_F(Red2LotteryTest, TheWheelTurnsToTheServersSectorRestsThereAndPaysThroughThePopup) {
  Window* w = OpenWheel();
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->items.size(), 8u);
  EXPECT_EQ(w->ctrl->remainText->text(), "剩余抽奖次数:3/20");
  EXPECT_EQ(w->items[2]->num->text(), "奖品3");
  EXPECT_EQ(w->items[2]->icon->sprite(), engine::Resources::LoadSprite("cash_other"));  // no hub: the general note
  EXPECT_TRUE(w->items[6]->icon->enabled());
  EXPECT_EQ(w->items[7]->num->text(), "");  // the table is one row short: the last sector stays blank
  EXPECT_FALSE(w->items[7]->icon->enabled());
  Shot("Red2LotteryWindow");

  Play(w);
  EXPECT_EQ(http->Sent("/new/drawtrigger"), 1);
  EXPECT_TRUE(w->isRequest);
  w->ctrl->playBtn->Press();  // ignored while the draw is on its way
  Seconds(0.45);
  EXPECT_EQ(http->Sent("/new/drawtrigger"), 1);

  ASSERT_TRUE(DeliverDraw(Reply(3, 2, 0.3)));
  EXPECT_TRUE(w->isStart);
  EXPECT_FALSE(w->isRequest);
  EXPECT_EQ(account->surplusDrawNum, 2);
  EXPECT_EQ(w->ctrl->remainText->text(), "剩余抽奖次数:2/20");
  Seconds(1.5);
  // From angle 0 to -1890, half of the 3 s gives -1890 * 0.5 = -945. The tolerance allows for the
  // time step of a frame.
  EXPECT_NEAR(WheelAngle(w), -945, 10);  // half way at half time
  Shot("Red2LotteryWindow_spin");
  w->ctrl->closeBtn->Press();  // refused while spinning
  EXPECT_NE(manager->GetUI<Window>(), nullptr);
  EXPECT_EQ(windows.Count("Red2GetCashRewardWindow"), 0);
  // Together with the 1.5 s above this makes 3.1 s, just past the end of the spin.
  Seconds(1.6);
  EXPECT_FALSE(w->isStart);
  // The stored angle is reduced from -1890 to -90, so turns do not pile up from draw to draw.
  EXPECT_FLOAT_EQ(WheelAngle(w), -90);
  EXPECT_FLOAT_EQ(w->startAngle, -90);
  ASSERT_EQ(windows.Count("Red2GetCashRewardWindow"), 1);
  const auto* reward = windows.Last<rp::Red2GetCashRewardParams>("Red2GetCashRewardWindow");
  ASSERT_NE(reward, nullptr);
  EXPECT_DOUBLE_EQ(reward->money, 0.3);
  EXPECT_EQ(reward->bonusType, 0);
  EXPECT_EQ(reward->doubleRewardType, rp::DoubleRewardType::Sign);
  manager->CloseUI<rp::Red2GetCashRewardWindow>();

  // The next draw starts from the resting angle.
  Play(w);
  ASSERT_TRUE(DeliverDraw(Reply(1, 1, 0.1)));
  Seconds(1.5);
  // Starting at -90 with a target of -1800, the way is -1710 and half of it ends at -945. A wheel
  // that started again from 0 would stand at -900, outside the tolerance.
  EXPECT_NEAR(WheelAngle(w), -90 + (-1800 + 90) * 0.5f, 10);
  Seconds(1.6);
  EXPECT_FLOAT_EQ(WheelAngle(w), 0);
}

TEST_F(Red2LotteryTest, NoDrawsLeftTellsSoAfterThePressAndLeavesThePlayButtonUsable) {
  account->surplusDrawNum = 0;
  Window* w = OpenWheel();
  ASSERT_NE(w, nullptr);
  Play(w);
  EXPECT_EQ(http->Sent("/new/drawtrigger"), 0);
  const auto* tip = windows.Last<rp::Red2TipsWindowParameterBase>("Red2TipsWindow");
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->desc, "今日抽奖次数已用尽!");
  EXPECT_EQ(tip->btnDesc, "");
  EXPECT_FALSE(w->isRequest);
  // Raising the count without reopening the window shows that the refused press left no state
  // behind that blocks the next one.
  account->surplusDrawNum = 1;
  Play(w);
  EXPECT_EQ(http->Sent("/new/drawtrigger"), 1);
}

TEST_F(Red2LotteryTest, AFailedDrawLeavesThePlayButtonUsableAndALateDrawIsStillPaid) {
  Window* w = OpenWheel();
  ASSERT_NE(w, nullptr);
  Play(w);
  // Fails the draw that the press above has just sent, so the next press can send a second one.
  http->FailNext();
  EXPECT_FALSE(w->isRequest);  // a failure does not leave the wheel dead
  Play(w);
  EXPECT_EQ(http->Sent("/new/drawtrigger"), 2);
  w->ctrl->closeBtn->Press();  // closing works while the draw is on its way
  EXPECT_EQ(manager->GetUI<Window>(), nullptr);
  // The window is already gone here, so the balance of draws and the popup must not depend on it.
  // The last argument asks for the interstitial that is checked after the popup closes.
  ASSERT_TRUE(DeliverDraw(Reply(5, 1, 0.25, 2)));
  EXPECT_EQ(account->surplusDrawNum, 1);
  ASSERT_EQ(windows.Count("Red2GetCashRewardWindow"), 1);
  EXPECT_DOUBLE_EQ(windows.Last<rp::Red2GetCashRewardParams>("Red2GetCashRewardWindow")->money, 0.25);
  // The server's interstitial follows the popup.
  manager->CloseUI<rp::Red2GetCashRewardWindow>();
  EXPECT_EQ(listener->interstitialPositions, std::vector<std::string>{"LotteryServerCtrl"});
}

TEST_F(Red2LotteryTest, TheServersAdAfterThePrize) {
  // Captured by reference, so changing it below changes what the service answers. Step 1 shows a
  // reward ad only when the service agrees, and step 0 shows nothing.
  bool canShow = false;
  rp::RedPacketHubServices::Instance().canShowRewardAd = [&](bool) { return canShow; };
  Window::AdStep(1);
  EXPECT_TRUE(listener->rewardPositions.empty());
  canShow = true;
  Window::AdStep(1);
  EXPECT_EQ(listener->rewardPositions, std::vector<std::string>{"LotteryServerCtrl"});
  Window::AdStep(0);
  EXPECT_EQ(listener->rewardPositions.size(), 1u);
  EXPECT_TRUE(listener->interstitialPositions.empty());
}

TEST_F(Red2LotteryTest, EntryLampsAlternateEveryThreeQuartersOfASecondEvenOnesFirst) {
  auto root = Load("Prefabs/Red2LotteryPlane");
  ASSERT_TRUE(root);
  auto* plane = root->GetComponent<rp::Red2LotteryPlane>();
  ASSERT_EQ(plane->lights.size(), 8u);
  const auto* on = engine::Resources::LoadSprite("rg_lamp_on");
  const auto* off = engine::Resources::LoadSprite("rg_lamp_off");
  EXPECT_EQ(plane->lights[0]->sprite(), on);
  EXPECT_EQ(plane->lights[1]->sprite(), off);
  // Just past the first switch at 0.75 s; the next wait ends at 1.55 s, just past the second one
  // at 1.5 s.
  Seconds(0.8);
  EXPECT_EQ(plane->lights[0]->sprite(), off);
  EXPECT_EQ(plane->lights[1]->sprite(), on);
  Seconds(0.75);
  EXPECT_EQ(plane->lights[0]->sprite(), on);
  EXPECT_TRUE(plane->allParent->activeSelf());
  account->totalPassCount = 0;
  // The plane decides on its visibility when the event arrives, so the test broadcasts after each
  // change of the pass count.
  rp::GCNewLogin::totalPassCountChange().BroadCastEvent();
  EXPECT_FALSE(plane->allParent->activeSelf());
  account->totalPassCount = 1;
  rp::GCNewLogin::totalPassCountChange().BroadCastEvent();
  plane->mainBtn->Press();
  EXPECT_NE(manager->GetUI<Window>(), nullptr);
}

}  // namespace
