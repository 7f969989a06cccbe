// The small task window of strategies D and F: tab order, the rows' texts
// and buttons, hints and claims.
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "redpacket/core/RedPacketHubHooks.h"
#include "redpacket/variants/Red4Fixture.h"
#include "redpacket/variants/Red4SmallTaskItem.h"
#include "redpacket/variants/Red4SmallTaskWindow.h"
#include "redpacket/variants/Red4SmallTaskWindowCtrl.h"

using namespace red4_test;

namespace {
// Drives the task window through its two tabs, with the tasks placed straight into the static
// lists of GCRed2Task instead of coming from a server. A list has to be set before the window
// opens or be followed by a TaskTemplateRefresh broadcast, since that is when the rows are built
// from it. Presses on a row's buttons then end in a hint, a recorded request or a closed window.
rp::TaskTemplate Task(int id, int state, const std::string& desc, double bonus = 0.1, int target = 10, int done = 3,
                      int targetType = 1) {
  rp::TaskTemplate t;
  t.excelId = id;
  t.state = state;
  t.desc = desc;
  t.bonusNum = bonus;
  t.targetNum = target;
  t.finishNum = done;
  t.targetType = targetType;
  return t;
}
}  // namespace

TEST(Red4SmallTaskItem, RewardTextByStrategy) {
  struct Case {
    const char* letter;
    double bonus;
    const char* text;
    bool shown;
  };
  // Under D a bonus of -1 reads as a fixed sum, a positive one as its own amount, and 0 hides the
  // text. F shows the same words whatever these bonuses are.
  const Case cases[] = {{"D", -1, "100万元", true}, {"D", 0.5, "0.5元", true}, {"D", 0, "", false},
                        {"F", -1, "红包奖励", true}, {"F", 0.5, "红包奖励", true}, {"C", -1, "100万元", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.letter) + " " + std::to_string(c.bonus));
    rp::TaskTemplate t = Task(1, 0, "x", c.bonus);
    // Starts as the opposite of the expected flag, so a RewardText that never writes it fails the
    // case.
    bool shown = !c.shown;
    EXPECT_EQ(rp::Red4SmallTaskItem::RewardText(t, c.letter, &shown), c.text);
    EXPECT_EQ(shown, c.shown);
  }
}

class Red4TaskWindowTest : public Red4WindowTest {
 protected:
  rp::Red4SmallTaskWindow* OpenTasks() {
    EXPECT_TRUE(rp::RedPacketWindows::Current().Open("Red4SmallTaskWindow", std::any()));
    return manager->GetUI<rp::Red4SmallTaskWindow>();
  }
};

TEST_F(Red4TaskWindowTest, DailyTabListsClaimableThenRunningThenClaimed) {
  rp::GCRed2Task::AchieveTemplates = {Task(11, 0, "成就一"), Task(12, 2, "成就二")};
  // The states are mixed on purpose: 2, 0, 1, 0 must come out as 1, 0, 0, 2 in the daily tab,
  // while the achievements keep the order they were given in.
  rp::GCRed2Task::TaskTemplates = {Task(1, 2, "已领"), Task(2, 0, "进行"), Task(3, 1, "可领"), Task(4, 0, "进行二")};
  auto* w = OpenTasks();
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->isEveryTaskPlaneOpen);
  ASSERT_EQ(w->task1Items.size(), 2u);
  EXPECT_EQ(w->task1Items[0]->title->text(), "成就一");  // the server's order
  EXPECT_EQ(w->ctrl->task1Title->text(), "红包成就");
  EXPECT_EQ(w->ctrl->task2Title->text(), "每日任务");
  w->ctrl->task2Btn->Press();
  EXPECT_TRUE(w->isEveryTaskPlaneOpen);
  ASSERT_EQ(w->task2Items.size(), 4u);
  EXPECT_EQ(w->task2Items[0]->taskTemplate.state, 1);
  EXPECT_EQ(w->task2Items[1]->taskTemplate.state, 0);
  EXPECT_EQ(w->task2Items[2]->taskTemplate.state, 0);
  EXPECT_EQ(w->task2Items[3]->taskTemplate.state, 2);
  // Each state shows its own control: the claim button for 1, the inactive one for 0 and the
  // received mark for 2.
  EXPECT_TRUE(Shown(w->task2Items[0]->getRewardBtn));
  EXPECT_TRUE(Shown(w->task2Items[1]->cantGetRewardBtn));
  EXPECT_TRUE(Shown(w->task2Items[3]->haveGetRewardImg));
  EXPECT_FALSE(Shown(w->ctrl->task1Plane));
  Shot("Red4SmallTaskWindow");

  // A list that arrives rebuilds its rows whichever tab is shown.
  rp::GCRed2Task::AchieveTemplates = {Task(13, 1, "成就三")};
  rp::GlobalRedPacketManager::TaskTemplateRefresh().BroadCastEvent(2);
  // The count drops from two to one, so the old rows are removed and not added to.
  ASSERT_EQ(w->task1Items.size(), 1u);
  EXPECT_EQ(w->task1Items[0]->title->text(), "成就三");
}

TEST_F(Red4TaskWindowTest, HintOnlyForWithdrawalTargetsAndClaimsOnceAtATime) {
  std::vector<std::string> tips;
  rp::RedPacketHubHooks::Instance().showTip = [&](const std::string& t) { tips.push_back(t); };
  // The last argument is targetType. Both running rows stand at 7 of 10, so only the type, 4
  // against 1, decides which one gives a hint.
  rp::GCRed2Task::AchieveTemplates = {Task(21, 0, "红包", 0.3, 10, 7, 4), Task(22, 0, "闯关", 0.3, 10, 7, 1),
                                      Task(23, 1, "可领", 0.3, 10, 10, 1)};
  auto* w = OpenTasks();
  ASSERT_EQ(w->task1Items.size(), 3u);
  w->task1Items[0]->cantGetRewardBtn->Press();
  w->task1Items[1]->cantGetRewardBtn->Press();
  // 10 - 7 = 3 are still to go; the press on the row of type 1 adds no second tip.
  EXPECT_EQ(tips, std::vector<std::string>{"还差3个红包即可提现"});

  // The second press comes while the first request is unanswered and must not send another.
  w->task1Items[2]->getRewardBtn->Press();
  w->task1Items[2]->getRewardBtn->Press();
  EXPECT_EQ(http->Count("target/reward"), 1);
  http->FailLast();  // the row can be claimed again
  w->task1Items[2]->getRewardBtn->Press();
  EXPECT_EQ(http->Count("target/reward"), 2);
}

TEST_F(Red4TaskWindowTest, AClaimWithWelfarePointsOpensTheTaskPopup) {
  rp::GCRed2Task::TaskTemplates = {Task(31, 1, "可领")};
  auto* w = OpenTasks();
  w->ctrl->task2Btn->Press();
  ASSERT_EQ(w->task2Items.size(), 1u);
  w->task2Items[0]->getRewardBtn->Press();
  red2_test::Reply("GCRed2GetTaskReward", {{"result", true}, {"type", 1}, {"bonusType", 0}, {"bonusNum", 0.2},
                                           {"currentMoney", 1.7}, {"exp", 6}, {"welfareLevel", 2}, {"welfareExp", 9}});
  // The account takes the totals of the reply, 1.7 and 9, and not the gains of 0.2 and 6 that
  // stand beside them.
  EXPECT_DOUBLE_EQ(account->currentMoney, 1.7);
  EXPECT_EQ(account->welfareExp, 9);
  auto* popup = manager->GetUI("Red4SmallGetRewardWindow");
  ASSERT_NE(popup, nullptr);
}

TEST_F(Red4TaskWindowTest, StrategyFClaimsThroughTheVideoGate) {
  // Set before the window opens, so that the rows are built under F.
  rp::CGBase::UserStrategy("F");
  rp::GCRed2Task::TaskTemplates = {Task(41, 1, "可领", -1)};
  auto* w = OpenTasks();
  w->ctrl->task2Btn->Press();
  ASSERT_EQ(w->task2Items.size(), 1u);
  EXPECT_EQ(w->task2Items[0]->rewardText->text(), "红包奖励");
  EXPECT_FALSE(Shown(w->task2Items[0]->FuLiRewardObj));
  w->task2Items[0]->getRewardBtn->Press();
  // Unlike the claims above, this press sends no reward request of its own and closes the task
  // window.
  EXPECT_EQ(http->Count("target/reward"), 0);
  EXPECT_EQ(manager->GetUI<rp::Red4SmallTaskWindow>(), nullptr);
}
