// The task window, its rows and claims, and the cash progress toward the next
// cash-draw chance.
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "redpacket/common/Red2GetCashRewardWindow.h"
#include "redpacket/common/Red2RequestRecorder.h"
#include "redpacket/common/Red2TaskItem.h"
#include "redpacket/common/Red2TaskPlane.h"
#include "redpacket/common/Red2TaskRewardRouter.h"
#include "redpacket/common/Red2TaskWindow.h"
#include "redpacket/common/Red2TaskWindowCtrl.h"
#include "redpacket/common/Red2WindowFixture.h"
#include "redpacket/core/CGRed2GetTaskReward.h"
#include "redpacket/core/CGRed2Task.h"

using namespace red2_test;

namespace {

// Builds a task row. In these tests state 0 is running, 1 is claimable and 2 is already claimed;
// bonus type 0 pays cash and 1 pays gold.
rp::TaskTemplate Task(int id, int state, int finish, int target, double bonus = 0.5, int bonusType = 0,
                      int targetType = 1) {
  rp::TaskTemplate t;
  t.excelId = id;
  t.state = state;
  t.finishNum = finish;
  t.targetNum = target;
  t.bonusNum = bonus;
  t.bonusType = bonusType;
  t.targetType = targetType;
  t.desc = "任务" + std::to_string(id);
  return t;
}

// Each entry says how many further packets the next cash draw needs, not a running total. Ids
// count from 1.
std::vector<rp::ExchangeCashTemplate> Chances(std::vector<int> needs) {
  std::vector<rp::ExchangeCashTemplate> rows;
  for (size_t i = 0; i < needs.size(); ++i) rows.push_back({int(i) + 1, needs[i]});
  return rows;
}

// Tasks are tested against recorded requests with replies handed in by the test. The task lists
// and the reward router are static, so both are cleared before and after each test; otherwise an
// old row or a waiting claim would reach into the next one.
class Red2TaskTest : public Red2WindowTest {
 protected:
  void SetUp() override {
    Red2WindowTest::SetUp();
    http = InstallRecordingHttp();
    rp::Red2TaskRewardRouter::Reset();
    rp::GCRed2Task::AchieveTemplates.clear();
    rp::GCRed2Task::TaskTemplates.clear();
    rp::RedPacketHubHooks::Instance().showTip = [this](const std::string& text) { tips.push_back(text); };
  }
  void TearDown() override {
    rp::GCRed2Task::AchieveTemplates.clear();
    rp::GCRed2Task::TaskTemplates.clear();
    rp::Red2TaskRewardRouter::Reset();
    Red2WindowTest::TearDown();
  }
  // Rows marked for destruction are skipped, so the sizes checked below count live rows only.
  std::vector<rp::Red2TaskItem*> Rows(engine::RectTransform* list) {
    std::vector<rp::Red2TaskItem*> rows;
    for (auto* row : list->gameObject()->GetComponentsInChildren<rp::Red2TaskItem>())
      if (!row->gameObject()->destroying()) rows.push_back(row);
    return rows;
  }
  std::shared_ptr<RecordingHttp> http;
  std::vector<std::string> tips;
};

}  // namespace

TEST(Red2TaskPlaneProgress, TargetSumsTheChancesDueWithTheLastRowRepeated) {
  struct Case {
    int drawCount;
    bool pending;
    int passes;
    int target, done;
  };
  // The target adds up one row more than the draws already made, or just as many as the draws
  // while a chance is pending, but at least one row. Beyond the table its last row repeats. The
  // passes done are capped at the target, so 200 passes against 130 count as 130.
  const std::vector<Case> cases = {
      {4, false, 200, 130, 130},  // 20 + 20 + 30 + 30 + 30
      {1, true, 25, 20, 20},      // the pending chance is the one just reached
      {0, false, 5, 20, 5},
      {0, true, 5, 20, 5},        // a pending chance before any draw counts the first row
      {2, false, 45, 70, 45},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.drawCount << (c.pending ? " pending" : "") << " passes " << c.passes);
    const auto p = rp::Red2TaskPlane::Compute(Chances({20, 20, 30}), c.drawCount, c.pending, c.passes);
    EXPECT_EQ(p.target, c.target);
    EXPECT_EQ(p.done, c.done);
  }
  // With no table there is no last row to repeat, and the target is 0.
  EXPECT_EQ(rp::Red2TaskPlane::Compute({}, 3, false, 9).target, 0);
}

TEST(Red2TaskPlaneProgress, TextsTellTheMissingPacketsOrTheChance) {
  // Plain templates replace the configured texts, so the checks rest on the filled-in number
  // alone: 20 needed less 5 done gives 15. The second argument picks the template, the first for 0
  // draws and the other after a draw.
  rp::RedPacketGlobalConfig::TaskPlaneTips01 = "first {0}";
  rp::RedPacketGlobalConfig::TaskPlaneTips02 = "again {0}";
  EXPECT_EQ(rp::Red2TaskPlane::DescText({5, 20}, 0), "first 15");
  EXPECT_EQ(rp::Red2TaskPlane::DescText({5, 20}, 2), "again 15");
  // Once done equals target, the chance text is used and nothing is filled in.
  EXPECT_EQ(rp::Red2TaskPlane::DescText({20, 20}, 1), rp::RedPacketGlobalConfig::TaskPlaneTips03);
  EXPECT_EQ(rp::Red2TaskPlane::ProgressText({20, 20}), "20/<color=#FF9313>20</color>");
  // The texts are static, and the cash progress test compares the window with them, so the
  // defaults are restored here.
  rp::RedPacketGlobalConfig::ResetForTest();
}

TEST(Red2TaskRows, DailyTasksShowClaimableThenRunningThenClaimed) {
  // The order goes by state as 1, 0, 2 and not by the number itself. Tasks 2 and 4 are both
  // running and stay in the order in which they were given.
  std::vector<rp::TaskTemplate> daily = {Task(1, 2, 5, 5), Task(2, 0, 1, 5), Task(3, 1, 5, 5), Task(4, 0, 2, 5)};
  std::vector<int> order;
  for (const auto& t : rp::Red2TaskWindow::SortDaily(daily)) order.push_back(t.excelId);
  EXPECT_EQ(order, (std::vector<int>{3, 2, 4, 1}));
}

TEST(Red2TaskRows, RewardAndHintTexts) {
  // A bonus of -1 is not printed as a number but as a fixed text.
  EXPECT_EQ(rp::Red2TaskItem::RewardText(Task(1, 0, 0, 1, -1), "B", nullptr), "100万元");
  EXPECT_EQ(rp::Red2TaskItem::RewardText(Task(1, 0, 0, 1, 200, 1), "B", nullptr), "200金币");
  // Starts as true, so the check below proves that the call itself cleared it for a bonus of 0
  // under strategy D.
  bool shown = true;
  EXPECT_EQ(rp::Red2TaskItem::RewardText(Task(1, 0, 0, 1, 0), "D", &shown), "");
  EXPECT_FALSE(shown);
  // The hint names the target less the progress, 5 - 2 = 3. Target type 4 has such a hint; the
  // same task with type 1 has none.
  EXPECT_EQ(rp::Red2TaskItem::HintText(Task(1, 0, 2, 5, 0.5, 0, 4)), "还差3个红包即可提现");
  EXPECT_EQ(rp::Red2TaskItem::HintText(Task(1, 0, 2, 5, 0.5, 0, 1)), "");
}

TEST_F(Red2TaskTest, WindowBuildsTabsFromTheListsAndRowsShowTheirState) {
  // The lists are filled before opening because the window builds its rows from them. Achievements
  // keep the given order, so the claimed task stays first, unlike in the daily tab.
  rp::GCRed2Task::AchieveTemplates = {Task(1, 2, 5, 5), Task(2, 1, 5, 5, 200, 1), Task(3, 0, 3, 5, 0.5, 0, 4)};
  rp::GCRed2Task::TaskTemplates = {Task(7, 2, 1, 1), Task(8, 1, 1, 1)};
  auto* window = manager->OpenUI<rp::Red2TaskWindow>();
  ASSERT_NE(window, nullptr);
  ASSERT_NE(window->ctrl, nullptr);
  EXPECT_TRUE(window->ctrl->task1Plane->activeSelf());
  EXPECT_FALSE(window->ctrl->task2Plane->activeSelf());
  EXPECT_EQ(window->ctrl->task1Title->text(), "红包成就");
  auto rows = Rows(window->ctrl->task1List.get());
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_TRUE(rows[0]->haveGetRewardImg->activeSelf());
  EXPECT_FALSE(rows[0]->getRewardBtn->gameObject()->activeSelf());
  EXPECT_TRUE(rows[1]->getRewardBtn->gameObject()->activeSelf());
  EXPECT_EQ(rows[1]->rewardText->text(), "200金币");
  ASSERT_NE(rows[1]->rewardIcon->sprite(), nullptr);
  EXPECT_EQ(rows[1]->rewardIcon->sprite()->name, "coin");
  EXPECT_TRUE(rows[2]->cantGetRewardBtn->gameObject()->activeSelf());
  EXPECT_EQ(rows[2]->progressText->text(), "3/5");
  // The bar's width is the share of the background's width that is done: 3 of 5 gives 0.6.
  EXPECT_FLOAT_EQ(rows[2]->progressValue->sizeDelta().x, 0.6f * rows[2]->progressBgWidth);
  Shot("Red2TaskWindow");

  // The running row's hint names the packets still missing.
  rows[2]->cantGetRewardBtn->Press();
  EXPECT_EQ(tips, (std::vector<std::string>{"还差2个红包即可提现"}));

  // The daily tab, claimable first.
  window->ctrl->task2Btn->Press();
  EXPECT_TRUE(window->isEveryTaskPlaneOpen);
  auto daily = Rows(window->ctrl->task2List.get());
  ASSERT_EQ(daily.size(), 2u);
  // Task 7 was listed first but is already claimed, so the claimable task 8 moves ahead of it.
  EXPECT_EQ(daily[0]->taskTemplate.excelId, 8);
  EXPECT_EQ(window->ctrl->task1Btn->gameObject()->GetComponent<engine::Image>()->color().r, 188 / 255.f);
}

TEST_F(Red2TaskTest, AClaimPressedTwiceGoesOutOnceAndAFailureFreesTheRow) {
  rp::GCRed2Task::AchieveTemplates = {Task(2, 1, 5, 5)};
  auto* window = manager->OpenUI<rp::Red2TaskWindow>();
  ASSERT_NE(window, nullptr);
  auto rows = Rows(window->ctrl->task1List.get());
  ASSERT_EQ(rows.size(), 1u);
  rows[0]->getRewardBtn->Press();
  // The row is still waiting for its first reply, so this press must not send a second request.
  rows[0]->getRewardBtn->Press();
  EXPECT_EQ(http->Count("target/reward"), 1);
  // The failed request has to release the row. If it stayed locked, the player could not claim
  // again without reopening the window.
  http->FailLast();
  rows[0]->getRewardBtn->Press();
  EXPECT_EQ(http->Count("target/reward"), 2);
}

TEST_F(Red2TaskTest, ClaimReplyOpensTheStrategyPopupOrWithWelfareTheTwoLinePopup) {
  // The balance starts at a value different from the reply's 1.8, so the later check proves that
  // the reply was stored.
  account->SetCurrentMoney(1.5, false);
  engine::json reply = {{"result", true}, {"type", 2}, {"bonusType", 0}, {"bonusNum", 0.3}, {"currentMoney", 1.8},
                        {"hadAdShow", 0}, {"exp", 0.0}};
  rp::Red2TaskRewardRouter::Send(2, 5, [](rp::GCRed2GetTaskReward& r) { rp::Red2TaskItem::HandleClaimReply(r, 2); });
  Reply("GCRed2GetTaskReward", reply);
  auto* popup = manager->GetUI<rp::Red2GetCashRewardWindow>();
  ASSERT_NE(popup, nullptr);
  EXPECT_DOUBLE_EQ(popup->params.money, 0.3);
  EXPECT_EQ(popup->params.RewardType, rp::DoubleRewardType::Achieve);
  EXPECT_DOUBLE_EQ(account->currentMoney, 1.8);
  // The first popup is closed and given time to go, so that the lookup after the second reply
  // cannot find the old one.
  manager->CloseUI<rp::Red2GetCashRewardWindow>();
  ui.Frames(30);

  // The same reply is sent again with welfare added. Its type changes to 1 along with the claim
  // below, because the router picks the handler by the type in the reply.
  reply["exp"] = 6.0;
  reply["welfareLevel"] = 3;
  reply["welfareExp"] = 40;
  reply["type"] = 1;
  rp::Red2TaskRewardRouter::Send(1, 5, [](rp::GCRed2GetTaskReward& r) { rp::Red2TaskItem::HandleClaimReply(r, 1); });
  Reply("GCRed2GetTaskReward", reply);
  popup = manager->GetUI<rp::Red2GetCashRewardWindow>();
  ASSERT_NE(popup, nullptr);
  // With exp above zero the popup receives the welfare amount too, and the welfare level and
  // progress go to the account.
  EXPECT_DOUBLE_EQ(popup->params.fuLiReward, 6.0);
  EXPECT_EQ(popup->params.RewardType, rp::DoubleRewardType::EveryDayTask);
  EXPECT_EQ(account->welfareLevel, 3);
  EXPECT_EQ(account->welfareExp, 40);
}

TEST_F(Red2TaskTest, ARefusedClaimChangesNothing) {
  account->SetCurrentMoney(1.5, false);
  rp::Red2TaskRewardRouter::Send(2, 5, [](rp::GCRed2GetTaskReward& r) { rp::Red2TaskItem::HandleClaimReply(r, 2); });
  // The refused reply still names a bonus and a balance of 9.0. Neither may be used: no popup
  // opens and the account stays at 1.5.
  Reply("GCRed2GetTaskReward", {{"result", false}, {"type", 2}, {"bonusNum", 0.3}, {"currentMoney", 9.0}});
  EXPECT_EQ(manager->GetUI<rp::Red2GetCashRewardWindow>(), nullptr);
  EXPECT_DOUBLE_EQ(account->currentMoney, 1.5);
}

TEST_F(Red2TaskTest, RepliesReachTheClaimOfTheirTypeWhenClaimsInterleave) {
  std::vector<std::string> seen;
  // Two claims of different types wait at the same time. The first reply must find the achievement
  // handler although the moment claim was sent after it.
  rp::Red2TaskRewardRouter::Send(2, 1, [&](rp::GCRed2GetTaskReward&) { seen.push_back("achieve"); });
  rp::Red2TaskRewardRouter::Send(3, 1, [&](rp::GCRed2GetTaskReward&) { seen.push_back("moment"); });
  Reply("GCRed2GetTaskReward", {{"result", true}, {"type", 2}});
  Reply("GCRed2GetTaskReward", {{"result", true}, {"type", 3}});
  Reply("GCRed2GetTaskReward", {{"result", true}});  // no type: the last claim
  // The moment handler ran twice, so a handler stays registered after its first reply and can
  // serve a later one that carries no type.
  EXPECT_EQ(seen, (std::vector<std::string>{"achieve", "moment", "moment"}));
  // A type nobody claims still stores its balance.
  Reply("GCRed2GetTaskReward", {{"result", true}, {"type", 9}, {"bonusType", 0}, {"currentMoney", 4.25}});
  // No handler exists for type 9, so the balance has to be stored without one.
  EXPECT_DOUBLE_EQ(account->currentMoney, 4.25);
}

TEST_F(Red2TaskTest, CashProgressShakesItsPacketOnceTheChanceIsReachedAndLeadsToTheWithdrawal) {
  auto tables = std::make_shared<rp::GCInitModel>();
  tables->cashChance = Chances({20, 20, 30});
  rp::GCInitModel::gcInitModel(tables);
  // One draw made and a chance pending: the target is the first row, 20, and the 25 passes are
  // capped to 20. A surplus time above zero is what marks the chance as pending.
  account->totalCashDrawCount = 1;
  account->surplusCashDrawTime = 100;
  account->totalPassCount = 25;
  auto* window = manager->OpenUI<rp::Red2TaskWindow>();
  ASSERT_NE(window, nullptr);
  ui.Frames(2);
  auto* plane = window->panelRoot()->GetComponentInChildren<rp::Red2TaskPlane>(true);
  ASSERT_NE(plane, nullptr);
  // Without a hub the plane waits for the login event.
  EXPECT_EQ(plane->progressText->text(), "");
  // The plane fills itself on this event, so everything it reads must be set before the broadcast.
  rp::GlobalRedPacketManager::LoginDataEvent().BroadCastEvent();
  EXPECT_EQ(plane->progressText->text(), "20/<color=#FF9313>20</color>");
  EXPECT_EQ(plane->mainDesc->text(), rp::RedPacketGlobalConfig::TaskPlaneTips03);
  EXPECT_TRUE(plane->canCashTipsIcon->activeSelf());
  ASSERT_TRUE(plane->shake);
  EXPECT_TRUE(plane->shake->IsPlaying());

  // The pending chance is used: the count aims at the next one and the packet rests.
  account->surplusCashDrawTime = 0;
  // Both fields change before the event, since the plane computes from them together. Two draws
  // and nothing pending give 20 + 20 + 30 = 70, against 25 passes.
  account->totalCashDrawCount = 2;
  rp::GlobalRedPacketManager::GamePassCountChangeEvent().BroadCastEvent();
  EXPECT_EQ(plane->progressText->text(), "25/<color=#FF9313>70</color>");
  EXPECT_FALSE(plane->canCashTipsIcon->activeSelf());
  EXPECT_FALSE(plane->shake->IsPlaying());
  // Stopping the shake must also turn the packet back upright; otherwise it would rest at whatever
  // angle the last frame left.
  EXPECT_FLOAT_EQ(plane->redPacketBtn->gameObject()->transform()->localRotation(), 0.f);
  EXPECT_FLOAT_EQ(plane->progressValue->sizeDelta().x, 25.f / 70.f * plane->progressBgWidth);

  // The button leads to the withdrawal whether or not a chance is due: here 45 packets are still
  // missing and the window opens all the same.
  plane->redPacketBtn->Press();
  EXPECT_TRUE(rp::RedPacketWindows::Current().IsOpen("Red2WithdrawWindow"));
}
