// Tasks, countdown packets and the moment sign of strategy B against the local
// red-packet server, reached from the head-up window as a player would.
#include <gtest/gtest.h>

#include "framework/ui/GameUIManager.h"
#include "framework/ui/ResourcesMgr.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UITestSupport.h"
#include "redpacket/common/Red2AutoWindow.h"
#include "redpacket/common/Red2GetCashRewardWindow.h"
#include "redpacket/common/Red2OpenPacketListItem.h"
#include "redpacket/common/Red2OpenPacketModel.h"
#include "redpacket/common/Red2TaskIconPlane.h"
#include "redpacket/common/Red2TaskItem.h"
#include "redpacket/common/Red2TaskRewardRouter.h"
#include "redpacket/common/Red2TaskWindow.h"
#include "redpacket/common/Red2TaskWindowCtrl.h"
#include "redpacket/common/RedPacketWindowManager.h"
#include "redpacket/core/CGRed2GetTaskReward.h"
#include "redpacket/core/CGRed2Task.h"
#include "redpacket/core/HubFixture.h"

namespace {

namespace rp = quvi::cashRedPacket;

// The fixture runs each test against a started server with strategy B. The UI manager, resources
// manager, reward router and hub are process-wide singletons, so SetUp and TearDown put them back
// to a known state around each test. Tests go through LogIn, press buttons, call Settle and then
// read windows, account values and the request counts of the server.
class Red2RewardLoopTest : public hub_test::HubFixture {
 protected:
  void SetUp() override {
    HubFixture::SetUp();
    rp::Red2TaskRewardRouter::Reset();
    rp::RedPacketWindows::Install(&rp::RedPacketWindowManager::Instance());
    framework::ResourcesMgr::GetInstance()->SetLoadExtraPath("UI/");
  }
  void TearDown() override {
    // Windows are destroyed before the hub object, and the base fixture goes last. The hub is
    // looked up afresh because a test that failed early may never have started one.
    framework::GameUIManager::DestroyInstance();
    framework::ResourcesMgr::DestroyInstance();
    if (auto* hub = rp::GlobalRedPacketManager::Instance()) engine::DestroyImmediate(hub->gameObject());
    rp::Red2TaskRewardRouter::Reset();
    HubFixture::TearDown();
  }
  // Returns null when the hub does not start or the login does not finish in time. gtest's ASSERT
  // macros need a void function, so the callers assert on the result instead.
  rp::Red2AutoWindow* LogIn() {
    StartServer("B");
    rp::GlobalRedPacketManager* hub = StartCore();
    if (!hub) return nullptr;
    hub->Show();
    // Both flags are awaited, since a login alone does not mean that the tables the windows read
    // have come in.
    if (!RunUntil([&] { return hub->isLoginSuccess && hub->isInitModels; })) return nullptr;
    Settle();
    return framework::GameUIManager::GetInstance()->GetUI<rp::Red2AutoWindow>();
  }
  static std::vector<rp::Red2TaskItem*> Rows(engine::RectTransform* list) {
    std::vector<rp::Red2TaskItem*> rows;
    // Rows already marked for destruction are left out, so a list that is being rebuilt is counted
    // by its live rows alone.
    for (auto* row : list->gameObject()->GetComponentsInChildren<rp::Red2TaskItem>())
      if (!row->gameObject()->destroying()) rows.push_back(row);
    return rows;
  }
  void ClosePopup() {
    framework::GameUIManager::GetInstance()->CloseUI<rp::Red2GetCashRewardWindow>();
    Settle();
  }
  engine::testing::UIScene ui;
};

TEST_F(Red2RewardLoopTest, TaskIconOpensTheTasksAndAClaimedTaskCannotBeClaimedAgain) {
  rp::Red2AutoWindow* head = LogIn();
  ASSERT_NE(head, nullptr);
  auto* icon = head->panelRoot()->GetComponentInChildren<rp::Red2TaskIconPlane>(true);
  ASSERT_NE(icon, nullptr);
  ASSERT_TRUE(icon->mainBtn->gameObject()->activeSelf());
  icon->mainBtn->Press();
  Settle();
  auto* window = framework::GameUIManager::GetInstance()->GetUI<rp::Red2TaskWindow>();
  ASSERT_NE(window, nullptr);
  auto rows = Rows(window->ctrl->task1List.get());
  ASSERT_EQ(rows.size(), 4u);
  ASSERT_EQ(rows[0]->taskTemplate.state, 1);
  // The balance is taken before the claim, so the payment is checked as a difference of 200
  // whatever the server starts with.
  const int64_t gold = rp::GCNewLogin::Current()->currentGold;

  rows[0]->getRewardBtn->Press();
  // No frame runs between the two presses, so the second one meets a claim that is still waiting
  // for its reply. It must not send another request.
  rows[0]->getRewardBtn->Press();
  Settle();
  EXPECT_EQ(SeenKind("target/reward"), 1);
  ASSERT_NE(framework::GameUIManager::GetInstance()->GetUI<rp::Red2GetCashRewardWindow>(), nullptr);
  EXPECT_EQ(rp::GCNewLogin::Current()->currentGold, gold + 200);
  // The list comes again with the row claimed.
  ASSERT_TRUE(RunUntil([&] {
    // The rows are fetched again on each poll because a refreshed list may replace its row
    // objects. The result lands in the outer variable, so the checks below read the new rows and
    // not stale pointers.
    rows = Rows(window->ctrl->task1List.get());
    return rows.size() == 4 && rows[0]->taskTemplate.state == 2;
  }));
  EXPECT_EQ(rows[0]->taskTemplate.state, 2);
  EXPECT_TRUE(rows[0]->haveGetRewardImg->activeSelf());
  ClosePopup();

  // The server refuses a claim that is not due and nothing is paid.
  auto request = rp::Red2TaskRewardRouter::Send(2, rows[0]->taskTemplate.excelId, [](rp::GCRed2GetTaskReward& r) {
    // A claimed row no longer offers its button, so this claim goes straight to the router. Type 2
    // is the achievement kind, as in the first claim.
    rp::Red2TaskItem::HandleClaimReply(r, 2);
  });
  Settle();
  EXPECT_EQ(framework::GameUIManager::GetInstance()->GetUI<rp::Red2GetCashRewardWindow>(), nullptr);
  EXPECT_EQ(rp::GCNewLogin::Current()->currentGold, gold + 200);
}

TEST_F(Red2RewardLoopTest, AReadyPacketOpensOnceAndCountsAgain) {
  rp::Red2AutoWindow* head = LogIn();
  ASSERT_NE(head, nullptr);
  auto* model = head->panelRoot()->GetComponentInChildren<rp::Red2OpenPacketModel>(true);
  ASSERT_NE(model, nullptr);
  ASSERT_TRUE(model->mainBtn->gameObject()->activeInHierarchy());
  model->mainBtn->Press();
  // Checked right after the press without any Settle: the list has to open within the press
  // itself.
  EXPECT_TRUE(model->list->isOpenList);
  ASSERT_EQ(model->list->rows.size(), 3u);
  rp::Red2OpenPacketListItem* first = model->list->rows[0].get();
  ASSERT_TRUE(first->canGet);
  EXPECT_EQ(first->timeText->text(), "拆开");
  EXPECT_FALSE(model->list->rows[1]->canGet);

  first->mainBtn->Press();
  first->mainBtn->Press();
  Settle();
  EXPECT_EQ(SeenKind("target/reward"), 1);
  auto* popup = framework::GameUIManager::GetInstance()->GetUI<rp::Red2GetCashRewardWindow>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->params.RewardType, rp::DoubleRewardType::CountDownRed);
  // The server restarted the packet's countdown; the next tick shows it counting.
  RunUntil([&] { return !first->canGet && first->timeText->text() != "拆开"; }, 120);
  // The result of the wait above is not looked at. If it runs out of time, these two checks are
  // what fails.
  EXPECT_FALSE(first->canGet);
  EXPECT_NE(first->timeText->text(), "拆开");
}

}  // namespace
