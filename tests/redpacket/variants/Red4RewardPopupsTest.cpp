// Strategy D's reward popups and lucky packet: what they show, the refusal
// count and its interstitial, the doubling flow and the level-pass report
// behind a video.
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "redpacket/common/Red2GetADRewardWindow.h"
#include "redpacket/common/Red2GetADRewardWindowCtrl.h"
#include "redpacket/core/CGDoubleReward.h"
#include "redpacket/core/Red2GetCashRewardParams.h"
#include "redpacket/core/RedPacketPrefs.h"
#include "redpacket/variants/Red4Fixture.h"
#include "redpacket/variants/Red4GetCashRewardWindow.h"
#include "redpacket/variants/Red4GetCashRewardWindowCtrl.h"
#include "redpacket/variants/Red4LuckPacketWindow.h"
#include "redpacket/variants/Red4LuckPacketWindowCtrl.h"
#include "redpacket/variants/Red4SmallGetRewardWindow.h"
#include "redpacket/variants/Red4SmallGetRewardWindowCtrl.h"

using namespace red4_test;
using RewardType = rp::DoubleRewardType;

// Covers the text rules alone, without a window. The large popup adds the reward already shown to
// the bonus, 0.1 + 0.3 = 0.40, while the small one names only the bonus of 0.30.
TEST(Red4GetCashRewardWindow, BonusTextsOfBothPopups) {
  rp::GCDoubleReward reply;
  reply.redMoney = 0.3;
  EXPECT_EQ(rp::Red4GetCashRewardWindow::BonusText(reply, 0.1), "<size=66>余额 +0.40元</size>");
  EXPECT_EQ(rp::Red4SmallGetRewardWindow::BonusText(reply), "获得翻倍奖励 +0.30元");
  reply.exp = 5;
  EXPECT_EQ(rp::Red4GetCashRewardWindow::BonusText(reply, 0.1), "<size=66>余额 +0.40元 5点福利值</size>");
  EXPECT_EQ(rp::Red4SmallGetRewardWindow::BonusText(reply), "获得翻倍奖励 +0.30元 5点福利值");
  // Starts from an empty reply so that the money and exp set above cannot leak into the gold
  // cases.
  reply = {};
  reply.bonusType = 1;
  reply.gold = 300;
  // bonusType 1 switches the unit to gold, and the sum works as it does for money: 100 + 300 =
  // 400.
  EXPECT_EQ(rp::Red4GetCashRewardWindow::BonusText(reply, 100), "<size=66>余额 +400金币</size>");
  reply.gold = 0;
  // Without bonus gold the amount is left out altogether; the 100 from the first reward is not
  // shown by itself.
  EXPECT_EQ(rp::Red4GetCashRewardWindow::BonusText(reply, 100), "<size=66>余额 +</size>");
  EXPECT_EQ(rp::Red4SmallGetRewardWindow::BonusText(reply), "获得翻倍奖励 +");
}

class Red4RewardPopupTest : public Red4WindowTest {
 protected:
  // Each popup gets a close action that raises closeActions, so a test can tell a real close from
  // a press that was refused.
  rp::Red4GetCashRewardWindow* OpenReward(double money, RewardType type) {
    EXPECT_TRUE(rp::RedPacketWindows::Current().Open(
        "Red4GetCashRewardWindow", rp::Red2GetCashRewardParams{money, 0, type, [this] { ++closeActions; }}));
    return manager->GetUI<rp::Red4GetCashRewardWindow>();
  }
  // Read from the preferences, where the count survives the popup that raised it.
  int Refusals() const { return rp::RedPacketPrefs::GetInt(rp::Red4GetCashRewardWindow::kCloseCountKey, 0); }
  int closeActions = 0;
};

TEST_F(Red4RewardPopupTest, CountdownRefusesClosingButCountsTheRefusal) {
  account->currentMoney = 1.5;
  auto* popup = OpenReward(0.3, RewardType::GamePass);
  ASSERT_NE(popup, nullptr);
  auto* c = popup->ctrl;
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->redMoneyText->text(), "+0.30元");
  EXPECT_EQ(c->balanceText->text(), "余额 1.50元");
  EXPECT_EQ(c->doubleDesc->text(), "3倍领取");
  EXPECT_TRUE(Shown(c->guideHand));
  EXPECT_FALSE(Shown(c->closeDesc));
  EXPECT_TRUE(popup->isStartCount);
  // Pressed during the countdown: the popup stays, yet the press is already stored as a refusal.
  c->closeBtn->Press();
  EXPECT_NE(manager->GetUI<rp::Red4GetCashRewardWindow>(), nullptr);
  EXPECT_EQ(Refusals(), 1);
  // Nine quarter-second frames, enough to end the countdown and bring up the close text.
  Seconds(2.25);
  EXPECT_FALSE(popup->isStartCount);
  EXPECT_TRUE(Shown(c->closeDesc));
  EXPECT_EQ(c->closeDesc->text(), "直接领取");
  Shot("Red4GetCashRewardWindow");
  c->closeBtn->Press();
  EXPECT_EQ(manager->GetUI<rp::Red4GetCashRewardWindow>(), nullptr);
  // The refused press and the one that closed both count. The close action ran only for the
  // second.
  EXPECT_EQ(Refusals(), 2);
  EXPECT_EQ(closeActions, 1);
  EXPECT_EQ(listener->gamePassClick, 1);
}

TEST_F(Red4RewardPopupTest, EveryThirdRefusalShowsTheInterstitialAndAVideoResetsTheCount) {
  net->interstitialReady = true;
  struct Case {
    int every;
    int refusals;
    int interstitials;
    int countAfter;
  };
  // With 2 and four refusals the interstitial comes at the second and the fourth, and the count
  // ends at 0. With 3, two refusals only leave a 2 behind. With 0 it never comes and the count
  // keeps growing.
  for (const Case& k : {Case{3, 3, 1, 0}, Case{3, 2, 0, 2}, Case{0, 4, 0, 4}, Case{2, 4, 2, 0}}) {
    SCOPED_TRACE(std::to_string(k.every) + " every, " + std::to_string(k.refusals) + " refusals");
    listener->config.red4_ContinuousCloseShowCP = k.every;
    rp::RedPacketPrefs::SetInt(rp::Red4GetCashRewardWindow::kCloseCountKey, 0);
    // The fake network counts over the whole test, so each case compares against its own start.
    const int before = net->CountOf("showInterstitial");
    for (int i = 0; i < k.refusals; ++i) {
      auto* popup = OpenReward(0.1, RewardType::None);  // no countdown: each refusal closes
      ASSERT_NE(popup, nullptr);
      popup->ctrl->closeBtn->Press();
      ASSERT_EQ(manager->GetUI<rp::Red4GetCashRewardWindow>(), nullptr);
    }
    EXPECT_EQ(net->CountOf("showInterstitial") - before, k.interstitials);
    EXPECT_EQ(Refusals(), k.countAfter);
  }
  EXPECT_EQ(net->lastPosition, "Red4GetCashRewardWindowClose");

  // The count starts at 1, so the 0 below can only come from the reset. No reply is sent:
  // finishing the video is enough.
  rp::RedPacketPrefs::SetInt(rp::Red4GetCashRewardWindow::kCloseCountKey, 1);
  auto* popup = OpenReward(0.1, RewardType::GamePass);
  popup->ctrl->doubleBtn->Press();
  WatchVideo();
  EXPECT_EQ(Refusals(), 0);
}

TEST_F(Red4RewardPopupTest, DoublingAsksOnceAndItsReplyOpensTheBonus) {
  std::vector<std::string> toasts;
  // The hook refers to the local list; the fixture's TearDown clears it again.
  rp::RedPacketHubServices::Instance().nativeToast = [&](const std::string& text, int) { toasts.push_back(text); };
  auto* popup = OpenReward(0.1, RewardType::GamePass);
  ASSERT_NE(popup, nullptr);
  popup->ctrl->doubleBtn->Press();
  popup->ctrl->doubleBtn->Press();  // a second tap before the reply asks for nothing more
  // The video position is built from the reward type, here GamePass, and the second tap leaves no
  // second entry.
  EXPECT_EQ(listener->rewardPositions, std::vector<std::string>{"DoubleRewardGamePass"});
  EXPECT_EQ(toasts, std::vector<std::string>{"观看视频即可获得翻倍奖励"});
  WatchVideo();
  EXPECT_EQ(http->Count("double/reward"), 1);

  // The reply is what closes the popup and updates the account. The bonus window then shows 0.1
  // from the popup plus 0.3 from here.
  red2_test::Reply("GCDoubleReward", {{"currentMoney", 1.9}, {"currentGold", 12}, {"bonusType", 0},
                                      {"redMoney", 0.3}, {"exp", 4}, {"welfareLevel", 3}, {"welfareExp", 40}});
  EXPECT_EQ(manager->GetUI<rp::Red4GetCashRewardWindow>(), nullptr);
  EXPECT_DOUBLE_EQ(account->currentMoney, 1.9);
  EXPECT_EQ(account->welfareLevel, 3);
  EXPECT_EQ(account->welfareExp, 40);
  // The close action must also run when the popup goes by way of the doubling, and only once.
  EXPECT_EQ(closeActions, 1);
  auto* bonus = manager->GetUI<rp::Red2GetADRewardWindow>();
  ASSERT_NE(bonus, nullptr);
  EXPECT_EQ(bonus->ctrl->desc->text(), "<size=66>余额 +0.40元 4点福利值</size>");
}

TEST_F(Red4RewardPopupTest, AFailedDoublingLeavesThePopupAndItsButtonUsable) {
  auto* popup = OpenReward(0.1, RewardType::RedRain);
  popup->ctrl->doubleBtn->Press();
  WatchVideo();
  http->FailLast();
  EXPECT_NE(manager->GetUI<rp::Red4GetCashRewardWindow>(), nullptr);
  // The guard that swallowed second taps has to be released by the failure, so this press asks for
  // another video.
  popup->ctrl->doubleBtn->Press();
  EXPECT_EQ(listener->rewardPositions.size(), 2u);
}

TEST_F(Red4RewardPopupTest, WithoutADoublingTypeTheButtonOnlyCloses) {
  auto* popup = OpenReward(0.5, RewardType::None);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->ctrl->doubleDesc->text(), "点击领取");
  // Type None starts no countdown, so the popup can be closed from the first frame, by either
  // button.
  EXPECT_FALSE(popup->isStartCount);
  popup->ctrl->doubleBtn->Press();
  EXPECT_EQ(manager->GetUI<rp::Red4GetCashRewardWindow>(), nullptr);
  EXPECT_TRUE(listener->rewardPositions.empty());
  EXPECT_EQ(listener->gamePassClick, 0);
}

TEST_F(Red4RewardPopupTest, TaskPopupShowsItsLinesAndItsCloseAfterTwoSeconds) {
  int closed = 0;
  // The welfare value goes in as 12.7 and is shown as 12: the fraction is dropped, not rounded.
  ASSERT_NE(manager->OpenUI("Red4SmallGetRewardWindow",
                            std::make_shared<rp::Red2GetCashRewardWindowParams>(0.1, 0, 12.7, RewardType::EveryDayTask,
                                                                                [&] { ++closed; })),
            nullptr);
  auto* popup = manager->GetUI<rp::Red4SmallGetRewardWindow>();
  ASSERT_NE(popup, nullptr);
  auto* c = popup->ctrl;
  EXPECT_EQ(c->redRewardNum->text(), "+0.10元");
  EXPECT_EQ(c->fuLiRewardNum->text(), "+12福利值");
  EXPECT_TRUE(Shown(c->redRewardObj));
  EXPECT_TRUE(Shown(c->fuLiRewardObj));
  EXPECT_FALSE(Shown(c->closeBtn));
  Seconds(2.25);
  // The close button is withheld for the first two seconds; the doubling button works regardless.
  EXPECT_TRUE(Shown(c->closeBtn));
  Shot("Red4SmallGetRewardWindow");
  c->getBtn->Press();
  EXPECT_EQ(listener->rewardPositions, std::vector<std::string>{"DoubleRewardEveryDayTask"});
  WatchVideo();
  red2_test::Reply("GCDoubleReward", {{"currentMoney", 2.0}, {"bonusType", 0}, {"redMoney", 0.3}});
  EXPECT_EQ(manager->GetUI<rp::Red4SmallGetRewardWindow>(), nullptr);
  EXPECT_EQ(closed, 1);
  ASSERT_NE(manager->GetUI<rp::Red2GetADRewardWindow>(), nullptr);
  // Unlike the large popup, this one does not add the 0.10 already shown.
  EXPECT_EQ(manager->GetUI<rp::Red2GetADRewardWindow>()->ctrl->desc->text(), "获得翻倍奖励 +0.30元");

  // With both amounts at 0 each reward line is hidden instead of reading zero. The close callback
  // is null here.
  ASSERT_NE(manager->OpenUI("Red4SmallGetRewardWindow",
                            std::make_shared<rp::Red2GetCashRewardWindowParams>(0, 0, 0, RewardType::Achieve, nullptr)),
            nullptr);
  // Fetched again, because the earlier controller belonged to the popup that has closed.
  c = manager->GetUI<rp::Red4SmallGetRewardWindow>()->ctrl;
  EXPECT_FALSE(Shown(c->redRewardObj));
  EXPECT_FALSE(Shown(c->fuLiRewardObj));
}

class Red4LuckPacketTest : public Red4WindowTest {
 protected:
  // The two callbacks are counted apart: closed for the packet going away, failed for a level-pass
  // report that did not get through.
  rp::Red4LuckPacketWindow* OpenPacket() {
    EXPECT_TRUE(rp::RedPacketWindows::Current().Open(
        "Red4LuckPacketWindow", rp::Red4LuckPacketParams(7, 3, [this] { ++closed; }, [this] { ++failed; })));
    return manager->GetUI<rp::Red4LuckPacketWindow>();
  }
  int closed = 0, failed = 0;
};

TEST_F(Red4LuckPacketTest, ThePassIsReportedAfterTheVideoAndAFailureLetsItOpenAgain) {
  auto* packet = OpenPacket();
  ASSERT_NE(packet, nullptr);
  EXPECT_FALSE(Shown(packet->ctrl->closeBtn));
  Shot("Red4LuckPacketWindow");
  packet->ctrl->openBtn->Press();
  packet->ctrl->openBtn->Press();
  EXPECT_EQ(listener->rewardPositions, std::vector<std::string>{""});
  // The press only starts the video; the pass is not reported until the video has closed.
  EXPECT_EQ(http->Count("gamepass"), 0);
  WatchVideo();
  EXPECT_EQ(http->Count("gamepass"), 1);
  EXPECT_TRUE(packet->isHaveSend);
  http->FailLast();
  // A failure runs its callback but leaves the packet open. Both flags are cleared, since either
  // one left set would block the second try.
  EXPECT_EQ(failed, 1);
  EXPECT_FALSE(packet->isHaveOpen);
  EXPECT_FALSE(packet->isHaveSend);
  packet->ctrl->openBtn->Press();
  WatchVideo();
  // The recorder counts over the whole test: one failed report and one retry.
  EXPECT_EQ(http->Count("gamepass"), 2);

  red2_test::Reply("GCGamePass", {{"redMoney", 0.25}, {"bonusType", 0}, {"result", 1}});
  EXPECT_EQ(manager->GetUI<rp::Red4LuckPacketWindow>(), nullptr);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(listener->gamePassOpen, 1);
  auto* reward = manager->GetUI<rp::Red4GetCashRewardWindow>();
  ASSERT_NE(reward, nullptr);
  EXPECT_EQ(reward->ctrl->redMoneyText->text(), "+0.25元");
  // The reward was already earned with a video, and type None makes sure its popup does not offer
  // to double it.
  EXPECT_EQ(reward->red2GetCashRewardParams.RewardType, RewardType::None);
}

TEST_F(Red4LuckPacketTest, AnAntiAddictionReplyOpensTheNoticeAndNoReward) {
  auto* packet = OpenPacket();
  packet->ctrl->openBtn->Press();
  WatchVideo();
  // The reply carries money as well, but indulgeState takes precedence: the packet closes, the
  // notice opens and no reward is shown.
  red2_test::Reply("GCGamePass", {{"redMoney", 0.25}, {"indulgeState", true}});
  EXPECT_EQ(manager->GetUI<rp::Red4LuckPacketWindow>(), nullptr);
  EXPECT_EQ(manager->GetUI<rp::Red4GetCashRewardWindow>(), nullptr);
  EXPECT_NE(manager->GetUI("RedPacketFangChenMiWindow"), nullptr);
  EXPECT_EQ(listener->gamePassOpen, 0);
}

TEST_F(Red4LuckPacketTest, AReplyAfterTheCloseStillPays) {
  auto* packet = OpenPacket();
  packet->ctrl->openBtn->Press();
  WatchVideo();
  Seconds(2.25);
  // Closed while the report is still unanswered. The close callback runs now, and the late reply
  // must not run it again.
  packet->ctrl->closeBtn->Press();
  EXPECT_EQ(closed, 1);
  red2_test::Reply("GCGamePass", {{"redMoney", 0.2}, {"result", 1}});
  // The reward popup therefore cannot depend on the packet window still being open.
  EXPECT_NE(manager->GetUI<rp::Red4GetCashRewardWindow>(), nullptr);
  EXPECT_EQ(closed, 1);
}
