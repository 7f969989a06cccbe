// Strategy C's reward popup (amount, video bonus, delayed close and its
// interstitial pacing) and the online countdown packet that pays through it.
#include <gtest/gtest.h>

#include "platform/prefs/PlayerPrefs.h"
#include "redpacket/core/CGDoubleReward.h"
#include "redpacket/core/CGRed3CountRed.h"
#include "redpacket/core/Red2GetCashRewardParams.h"
#include "redpacket/variants/Red3AutoWindow.h"
#include "redpacket/variants/Red3CountDownRedPlane.h"
#include "redpacket/variants/Red3GetRedPacketRewardWindow.h"
#include "redpacket/variants/Red3GetRedPacketRewardWindowCtrl.h"
#include "Red3Fixture.h"

using namespace red3_test;

namespace {

using Popup = rp::Red3GetRedPacketRewardWindow;

class Red3RewardPopupTest : public Red3Test {
 protected:
  // Opens through the same manager call the game uses, then looks the window up, so the result is
  // null when nothing opened. Money and extra are the paid amount and the video bonus.
  Popup* OpenPopup(double money, double extra, std::function<void()> close = nullptr) {
    rp::GlobalRedPacketManager::ShowGetRedPacketReward(money, 0, rp::DoubleRewardType::CountDownRed, extra,
                                                       std::move(close), true);
    return manager->GetUI<Popup>();
  }
  static bool Shown(const engine::Ref<engine::Button>& b) { return b && b->gameObject()->activeSelf(); }
  // Reads the stored count of delayed closes. It lives in the preferences, so it carries over from
  // one popup to the next.
  int StoredCount() { return engine::PlayerPrefs::GetInt(Popup::kNormalBtnCountKey, 0); }
};

TEST(Red3RewardPopupRules, CloseCountsAndTexts) {
  struct Case {
    int old;
    bool byDelay;
    int interval, stored;
    bool interstitial;
  };
  // With interval 3, a delayed close at count 2 makes 3, which shows the interstitial and stores
  // 0. A close that is not delayed stores 0 and shows nothing. Interval 0 turns the interstitial
  // off while the count goes on, 5 to 6.
  const Case cases[] = {{0, true, 3, 1, false}, {1, true, 3, 2, false}, {2, true, 3, 0, true},
                        {2, false, 3, 0, false}, {5, true, 0, 6, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.old);
    const auto next = Popup::NextCloseCount(c.old, c.byDelay, c.interval);
    EXPECT_EQ(next.stored, c.stored);
    EXPECT_EQ(next.interstitial, c.interstitial);
  }
  EXPECT_EQ(Popup::MoneyText(0.3), "0.30元");
  EXPECT_EQ(Popup::ExtraText(1.5), "额外1.50元");
  EXPECT_EQ(Popup::BonusText(0.25), "获得翻倍奖励 +0.25元");
}

TEST_F(Red3RewardPopupTest, WithoutABonusOnlyThePlainCloseShowsAndTheCountIsUntouched) {
  // Starts one short of the third close, so an added close or a reset would both show up in the
  // final count.
  engine::PlayerPrefs::SetInt(Popup::kNormalBtnCountKey, 2);
  int closed = 0;
  Popup* popup = OpenPopup(0.3, 0, [&] { ++closed; });
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->ctrl->moneyNum->text(), "0.30元");
  EXPECT_TRUE(Shown(popup->ctrl->normalCloseBtn));
  EXPECT_FALSE(Shown(popup->ctrl->doubleBtn));
  // Longer than the 3.1 seconds after which a popup with a bonus has its delayed close, so here
  // that button is not merely late.
  Seconds(3.5);
  EXPECT_FALSE(Shown(popup->ctrl->DelayCloseBtn));
  Shot("Red3GetRedPacketRewardWindow_plain");
  popup->ctrl->normalCloseBtn->Press();
  EXPECT_EQ(manager->GetUI<Popup>(), nullptr);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(StoredCount(), 2);
  EXPECT_TRUE(listener->interstitialPositions.empty());
}

TEST_F(Red3RewardPopupTest, ThreeDelayedClosesBringTheInterstitialAndAVideoCloseResetsTheCount) {
  // Each press closes its popup, so every round opens a new one and only the stored count links
  // them.
  for (int i = 0; i < 3; ++i) {
    Popup* popup = OpenPopup(0.5, 1.2);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->ctrl->doubleText->text(), "额外1.20元");
    EXPECT_FALSE(Shown(popup->ctrl->DelayCloseBtn));
    Seconds(3.1);
    ASSERT_TRUE(Shown(popup->ctrl->DelayCloseBtn));
    if (i == 0) Shot("Red3GetRedPacketRewardWindow_bonus");
    popup->ctrl->DelayCloseBtn->Press();
  }
  // One entry after three rounds: the first two closes showed nothing, and the third both showed
  // the interstitial and set the count back to 0.
  EXPECT_EQ(listener->interstitialPositions, std::vector<std::string>{"red3_normalCloseCPInterval"});
  EXPECT_EQ(StoredCount(), 0);

  // One delayed close, then a popup paid through the video after its delayed close showed.
  Popup* popup = OpenPopup(0.5, 1.2);
  Seconds(3.1);
  popup->ctrl->DelayCloseBtn->Press();
  EXPECT_EQ(StoredCount(), 1);
  popup = OpenPopup(0.5, 1.2);
  // The delayed close is already visible when the video is chosen. The count must still be reset
  // rather than raised to 2.
  Seconds(3.1);
  popup->ctrl->doubleBtn->Press();
  popup->ctrl->doubleBtn->Press();  // a second tap while the video runs does nothing
  ASSERT_EQ(listener->rewardPositions, std::vector<std::string>{"DoubleRewardCountDownRed"});
  // Ends the video by hand. The claim is sent from this callback, not from the button press.
  listener->lastRewardListener->onClose("v", nullptr);
  EXPECT_EQ(http->Sent("double/reward"), 1);
  rp::GCDoubleReward reply;
  reply.redMoney = 1.2;
  reply.currentMoney = 9;
  ASSERT_TRUE(Deliver("GCDoubleReward", reply));
  EXPECT_EQ(manager->GetUI<Popup>(), nullptr);
  // The balance is taken over from the reply as it stands; the bonus of 1.2 is not added on top of
  // 9.
  EXPECT_DOUBLE_EQ(account->currentMoney, 9);
  EXPECT_EQ(StoredCount(), 0);
  const auto* bonus = windows.Last<rp::Red2GetADRewardWindowParameter>("Red2GetADRewardWindow");
  ASSERT_NE(bonus, nullptr);
  EXPECT_EQ(bonus->desc, "获得翻倍奖励 +1.20元");
}

TEST_F(Red3RewardPopupTest, AFailedBonusClaimKeepsThePopupWithItsButton) {
  Popup* popup = OpenPopup(0.5, 1.2);
  popup->ctrl->doubleBtn->Press();
  listener->lastRewardListener->onClose("v", nullptr);
  // The video has closed and the claim is out, so this fails a request that is already waiting.
  http->FailNext();
  EXPECT_NE(manager->GetUI<Popup>(), nullptr);
  EXPECT_TRUE(Shown(popup->ctrl->doubleBtn));
  popup->ctrl->doubleBtn->Press();
  // A second video request shows that the failure released the guard against double taps. If it
  // stayed set, the button would be visible but dead.
  EXPECT_EQ(listener->rewardPositions.size(), 2u);
}

// Extends the popup fixture because a claimed packet pays through that popup. Tests of the base
// class are not run again for it.
class Red3OnlinePacketTest : public Red3RewardPopupTest {
 protected:
  // The order matters: the countdown text goes into the account, the hub reads it, and only then
  // does the window open on the result. With 60 the text is
  // {"startTime":0,"surplusTime":60,"id":1}.
  rp::Red3CountDownRedPlane* OpenWithCountdown(int seconds) {
    account->downTimeRed = R"({"startTime":0,"surplusTime":)" + std::to_string(seconds) + R"(,"id":1})";
    hub->InitRed3DownRedData();
    OpenWindow("Red3AutoWindow");
    ui.Frame();
    return rp::Red3CountDownRedPlane::Instance();
  }
  engine::Text* TimeText(rp::Red3CountDownRedPlane* p) { return p->remainTimeText.get(); }
};

TEST_F(Red3OnlinePacketTest, CountingDownThenClaimedThroughThePopupWhichQueuesAnEightyEightChance) {
  account->todayUsedSingleACount = 10;
  account->singleASurplusCount = 5;
  auto* packet = OpenWithCountdown(60);
  ASSERT_NE(packet, nullptr);
  EXPECT_TRUE(packet->allObj->activeSelf());
  clock.AdvanceSeconds(17.3);
  packet->mainBtn->Press();
  // 60 - 17.3 leaves 42.7 seconds, and the tip drops the fraction. A press before the end sends no
  // claim.
  EXPECT_EQ(tips.back(), "42秒后即可领取红包");
  EXPECT_EQ(http->Sent("c/target/reward"), 0);

  // 17.3 + 43 = 60.3 seconds, just past the end. The frames that follow give the label time to
  // change.
  clock.AdvanceSeconds(43);
  Seconds(1.1);
  EXPECT_EQ(TimeText(packet)->text(), "点击领取");
  Shot("Red3AutoWindow_online");
  packet->mainBtn->Press();
  packet->mainBtn->Press();  // one claim at a time
  EXPECT_EQ(http->Sent("c/target/reward"), 1);

  rp::GCRed3CountRed reply;
  // 10 used and 6 left make 16, well under the daily maximum, so this claim may queue a chance
  // tip.
  reply.singleASurplusCount = 6;
  reply.redMoney = 0.3;
  reply.currentMoney = 4.2;
  reply.nextMultipleRed = 0.9;
  reply.downTimeRed = R"({"startTime":0,"surplusTime":120,"id":2})";
  ASSERT_TRUE(Deliver("GCRed3CountRed", reply));
  EXPECT_EQ(account->singleASurplusCount, 6);
  EXPECT_DOUBLE_EQ(account->currentMoney, 4.2);
  // The reply brings a new countdown of 120 seconds, so the packet must leave its claimable state
  // without the window being reopened.
  EXPECT_NE(TimeText(packet)->text(), "点击领取");  // counting again
  const auto* params = windows.Last<rp::Red3GetRedPacketRewardParams>("Red3GetRedPacketRewardWindow");
  ASSERT_NE(params, nullptr);
  EXPECT_DOUBLE_EQ(params->money, 0.3);
  EXPECT_DOUBLE_EQ(params->extraMoney, 0.9);
  EXPECT_TRUE(params->isShowNative);
  EXPECT_EQ(params->doubleRewardType, rp::DoubleRewardType::CountDownRed);
  Popup* popup = manager->GetUI<Popup>();
  ASSERT_NE(popup, nullptr);
  Seconds(3.1);
  popup->ctrl->DelayCloseBtn->Press();
  // An empty queue alone could mean that no tip was ever added; the log line below proves one was
  // queued and flushed.
  EXPECT_EQ(rp::Red3ImageTipManager::Instance().imageTipsDic.size(), 0u);  // flushed at once: head-up on top
  EXPECT_TRUE(log.Has("Red3ImageTipManager ExecuteDic1"));
}

TEST_F(Red3OnlinePacketTest, TheChanceTipCountsUpToTheDailyDrawMaximum) {
  struct Case {
    int used, surplus;
    bool queues;
  };
  // Used and remaining draws are added and compared with a maximum of 30 that still counts: 20 +
  // 10 queues a tip, 20 + 11 does not.
  for (const Case& c : {Case{20, 10, true}, Case{20, 11, false}, Case{0, 0, true}}) {
    account->todayUsedSingleACount = c.used;
    account->singleASurplusCount = c.surplus;
    EXPECT_EQ(rp::Red3CountDownRedPlane::QueuesChanceTip(), c.queues) << c.used << "+" << c.surplus;
  }
}

TEST_F(Red3OnlinePacketTest, LockedWithTheWheelAtTheDailyLimitAndAFailedClaim) {
  account->playerLevel = 2;
  // The countdown is already at 0, so the lock alone keeps this press from claiming.
  auto* packet = OpenWithCountdown(0);
  ASSERT_NE(packet, nullptr);
  EXPECT_TRUE(packet->allObj->activeSelf());
  EXPECT_TRUE(packet->lockTips->gameObject()->activeSelf());
  EXPECT_EQ(packet->lockTips->text(), "5级解锁");
  packet->mainBtn->Press();
  EXPECT_EQ(tips.back(), "5级解锁");

  account->playerLevel = 6;
  account->todayUsedSingleACount = 30;
  account->singleASurplusCount = 10;
  rp::GlobalRedPacketManager::LoginDataEvent().BroadCastEvent();
  // 30 + 10 = 40 draws is over the maximum. The limit text then replaces the claim text, although
  // the countdown is finished and the level is high enough.
  EXPECT_EQ(TimeText(packet)->text(), "已达上限");
  packet->mainBtn->Press();
  EXPECT_EQ(tips.back(), "今日领取已达上限");

  // Back to 0 + 10, which lifts the limit and lets the next press send a claim.
  account->todayUsedSingleACount = 0;
  rp::GlobalRedPacketManager::LoginDataEvent().BroadCastEvent();
  packet->mainBtn->Press();
  http->FailNext();
  EXPECT_FALSE(packet->isRequest);  // still claimable
  packet->mainBtn->Press();
  // Two requests in total: the failed one and the retry that the cleared isRequest allows.
  EXPECT_EQ(http->Sent("c/target/reward"), 2);
}

TEST_F(Red3OnlinePacketTest, TheGuideHandShowsForFiveSeconds) {
  auto* packet = OpenWithCountdown(30);
  ASSERT_NE(packet, nullptr);
  EXPECT_FALSE(packet->handTips->activeSelf());
  rp::GlobalRedPacketManager::guideEvent().BroadCastEvent(rp::GuideType::Red3CountDown);
  EXPECT_TRUE(packet->handTips->activeSelf());
  Seconds(4.9);
  EXPECT_TRUE(packet->handTips->activeSelf());
  // 4.9 + 0.2 = 5.1 seconds, so the two checks enclose the five-second mark.
  Seconds(0.2);
  EXPECT_FALSE(packet->handTips->activeSelf());
}

}  // namespace
