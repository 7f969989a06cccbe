// Strategy D's welfare window: the level bar, the tier rows, the two ad
// buttons with their counts and cool-downs, and points flying to the bar.
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "redpacket/core/CGRegister.h"
#include "redpacket/core/CountData.h"
#include "redpacket/core/RedPacketHubHooks.h"
#include "redpacket/variants/Red4Fixture.h"
#include "redpacket/variants/Red4FuLiItem.h"
#include "redpacket/variants/Red4FuLiWindow.h"
#include "redpacket/variants/Red4FuLiWindowCtrl.h"
#include "redpacket/variants/Red4FuliRewardWindow.h"
#include "redpacket/variants/Red4FuliRewardWindowCtrl.h"

using namespace red4_test;

// Checks the welfare window's text helpers, then its live behaviour for an account at level 2 with
// 120 points. The tier rows need both tables from SetUp: the level table names a tier id for a
// level, and the registration's cash page holds the amount under that id. Ad buttons lead to a
// request or a tip, and replies update the account. Points won while the window is open reach the
// account later, when they land or when the window closes.
class Red4WelfareTest : public Red4WindowTest {
 protected:
  void SetUp() override {
    Red4WindowTest::SetUp();
    rp::RedPacketHubHooks::Instance().showTip = [this](const std::string& t) { tips.push_back(t); };
    auto tables = std::make_shared<rp::GCInitModel>();
    std::vector<rp::DWelfareLevelTemplate> levels;
    const int needs[] = {100, 300, 500, 800, 1200};
    // Levels 3 and 5 point at tiers 101 and 102. The -1 marks a level without a tier, so five
    // levels give two rows.
    for (int i = 0; i < 5; ++i) levels.push_back({i + 1, needs[i], i == 2 ? 101 : (i == 4 ? 102 : -1)});
    tables->welfareLevelInfo = levels;
    std::vector<rp::NewCash1Template> page(2);
    page[0].id = 101;
    page[0].cashAmount = 0.5;
    page[1].id = 102;
    page[1].cashAmount = 2;
    rp::GCInitModel::gcInitModel(tables);
    auto reg = std::make_shared<rp::GCRegister>();
    reg->cashPage = page;  // strategy D's tiers come with the registration
    rp::GCRegister::Instance() = reg;
    account->welfareLevel = 2;
    account->welfareExp = 120;
    account->surplusCanMultipleWelfareAdCount = 3;
    account->surplusNoMultipleWelfareAdCount = 2;
  }
  rp::Red4FuLiWindow* OpenWelfare() {
    EXPECT_TRUE(rp::RedPacketWindows::Current().Open("Red4FuLiWindow", std::any()));
    return manager->GetUI<rp::Red4FuLiWindow>();
  }
  std::vector<std::string> tips;
};

TEST_F(Red4WelfareTest, BarAndRemainingTexts) {
  // Level 2 needs 300 points: 120 / 300 fills 0.4 of the bar, and 300 - 120 leaves 180.
  const auto bar = rp::Red4FuLiWindow::BarOf(2, 120);
  EXPECT_EQ(bar.text, "120/300");
  EXPECT_FLOAT_EQ(bar.fill, 0.4f);
  EXPECT_EQ(bar.desc1, "收集300");
  EXPECT_EQ(bar.desc2, "即可升级,还差180");
  EXPECT_EQ(rp::Red4FuLiWindow::BarOf(9, 2000).text, "2000/1200");  // past the table: its last row
  // 1200 - 2000 would be negative, so the remainder stops at 0.
  EXPECT_EQ(rp::Red4FuLiWindow::BarOf(9, 2000).desc2, "即可升级,还差0");

  rp::CountData running;
  running.countStr = "00:42";
  running.isCountOver = false;
  // The countdown replaces the count only while it runs and tries are left. With none left the
  // zero is shown even during a cool-down, and a null CountData counts as no cool-down.
  EXPECT_EQ(rp::Red4FuLiWindow::RemainText(3, &running), "00:42");
  EXPECT_EQ(rp::Red4FuLiWindow::RemainText(0, &running), "今日剩余0次");
  running.isCountOver = true;
  EXPECT_EQ(rp::Red4FuLiWindow::RemainText(3, &running), "今日剩余3次");
  EXPECT_EQ(rp::Red4FuLiWindow::RemainText(2, nullptr), "今日剩余2次");
}

TEST_F(Red4WelfareTest, WindowShowsTheLevelAndTheTiersByLevel) {
  auto* w = OpenWelfare();
  ASSERT_NE(w, nullptr);
  auto* c = w->ctrl;
  EXPECT_EQ(c->topPlayerLevel->text(), "2");
  EXPECT_EQ(c->topProgressText->text(), "120/300");
  EXPECT_EQ(c->getOneRemainText->text(), "今日剩余3次");
  ASSERT_EQ(w->red4FuLiItems.size(), 2u);
  auto& level3 = w->red4FuLiItems[0];
  auto& level5 = w->red4FuLiItems[1];
  EXPECT_EQ(level3->cashNum->text(), "提现0.5元");
  EXPECT_FALSE(Shown(level5->RedPoint));
  Shot("Red4FuLiWindow");
  level5->cashBtn->Press();
  // The tip names the level of the pressed row, 5, not the account's own level 2.
  EXPECT_EQ(tips.back(), "达到5等级后方可提现");

  account->welfareLevel = 3;
  // The rows are already built, so the broadcast is what makes them look at the account again;
  // level 3 now lights the first row's red point.
  rp::GCNewLogin::WelfareExpChange().BroadCastEvent();
  EXPECT_TRUE(Shown(level3->RedPoint));
  level3->cashBtn->Press();  // no WeChat account bound yet
  EXPECT_NE(manager->GetUI("Red2BindWXWindow"), nullptr);
}

TEST_F(Red4WelfareTest, GetOneChecksItsLimitsAndItsReplyUpdatesTheCount) {
  auto* w = OpenWelfare();
  ASSERT_NE(w, nullptr);
  w->ctrl->getOneBtn->Press();
  w->ctrl->getOneBtn->Press();  // nothing while the first is under way
  EXPECT_EQ(http->Count("ad/counting"), 1);
  http->FailLast();  // a failure frees the button again
  // The flag blocks further presses while a request is out. Failure and reply both have to clear
  // it, or the button would stay dead.
  EXPECT_FALSE(w->isSendMsg);
  w->ctrl->getOneBtn->Press();
  EXPECT_EQ(http->Count("ad/counting"), 2);
  // A reply with exp 0 still updates the remaining count but opens no reward window.
  red2_test::Reply("GCADCount", {{"adType", 3}, {"exp", 0}, {"multipleExp", 0},
                                 {"surplusCanMultipleWelfareAdCount", 2}, {"surplusCanMultipleWelfareTime", 0}});
  EXPECT_FALSE(w->isSendMsg);
  EXPECT_EQ(account->surplusCanMultipleWelfareAdCount, 2);
  EXPECT_EQ(manager->GetUI<rp::Red4FuliRewardWindow>(), nullptr);

  w->ctrl->getOneBtn->Press();
  red2_test::Reply("GCADCount", {{"adType", 3}, {"exp", 3}, {"multipleExp", 6}, {"welfareLevel", 2},
                                 {"welfareExp", 123}, {"surplusCanMultipleWelfareAdCount", 1}});
  auto* reward = manager->GetUI<rp::Red4FuliRewardWindow>();
  ASSERT_NE(reward, nullptr);
  // The plain reward comes from exp and the doubled one from multipleExp, each shown as the reply
  // gave it.
  EXPECT_EQ(reward->ctrl->currShowNum->text(), "+3");
  EXPECT_EQ(reward->ctrl->doubleShowNum->text(), "领取6");
  Shot("Red4FuliRewardWindow");

  account->surplusCanMultipleWelfareAdCount = 0;
  manager->CloseUI<rp::Red4FuliRewardWindow>();
  w->ctrl->getOneBtn->Press();
  EXPECT_EQ(tips.back(), "今日次数已用尽");
}

TEST_F(Red4WelfareTest, WatchNeedsAReadyVideo) {
  auto* w = OpenWelfare();
  net->rewardReady = false;
  w->ctrl->watchAdBtn->Press();
  EXPECT_EQ(tips.back(), "视频还没准备好,请稍后重试");
  EXPECT_EQ(net->CountOf("showReward"), 0);
  account->surplusNoMultipleWelfareAdCount = 0;
  // The video is still not ready here, yet the tip is about the quota, so the quota is checked
  // before the video.
  w->ctrl->watchAdBtn->Press();
  EXPECT_EQ(tips.back(), "今日次数已用尽");
}

TEST_F(Red4WelfareTest, PointsWonWhileOpenAreStoredWhenTheyLandOrAtTheClose) {
  auto* w = OpenWelfare();
  ASSERT_NE(w, nullptr);
  // The event carries the new total, 150, not a gain of 30. The account stays at 120 while the
  // points are in flight, and closing the window stores the total at once so that nothing is lost.
  rp::GCNewLogin::WelfareExpMoveChange().BroadCastEvent(150);
  EXPECT_EQ(w->moveManagerState, 1);
  EXPECT_EQ(account->welfareExp, 120);
  manager->CloseUI<rp::Red4FuLiWindow>();
  EXPECT_EQ(account->welfareExp, 150);

  w = OpenWelfare();
  rp::GCNewLogin::WelfareExpMoveChange().BroadCastEvent(180);
  // Three seconds are enough for the points to land; state 2, the stored total and the bar text
  // follow from that.
  Seconds(3);
  EXPECT_EQ(w->moveManagerState, 2);
  EXPECT_EQ(account->welfareExp, 180);
  EXPECT_EQ(w->ctrl->topProgressText->text(), "180/300");
}
