// The countdown packets: the rows, the list, the claims and both entries.
#include <gtest/gtest.h>

#include "platform/assets/Instantiate.h"
#include "platform/core/GameObject.h"
#include "redpacket/common/Red2AutoWindow.h"
#include "redpacket/common/Red2GetCashRewardWindow.h"
#include "redpacket/common/Red2OpenPacketList.h"
#include "redpacket/common/Red2OpenPacketListItem.h"
#include "redpacket/common/Red2OpenPacketModel.h"
#include "redpacket/common/Red2OpenPacketPlane.h"
#include "redpacket/common/Red2RequestRecorder.h"
#include "redpacket/common/Red2TaskRewardRouter.h"
#include "redpacket/common/Red2WindowFixture.h"
#include "redpacket/core/CGRed2GetTaskReward.h"
#include "redpacket/core/CGRed2Task.h"
#include "redpacket/core/CountData.h"

using namespace red2_test;

namespace {

// Checks the countdown packets from one row's arithmetic up to the plane that fetches the list.
// Rows are taken from the real head-up layout and fed hand-made countdown records, claim replies
// go straight to the list's handler, and the planes get server replies through the scene's Reply.
// The templates and the reward router are static, so the fixture resets them on both sides of a
// test to keep one test's rows out of the next.
class Red2PacketTest : public Red2WindowTest {
 protected:
  void SetUp() override {
    Red2WindowTest::SetUp();
    http = InstallRecordingHttp();
    rp::Red2TaskRewardRouter::Reset();
    // Tips are collected instead of shown, so a test can compare the exact sequence of messages.
    rp::RedPacketHubHooks::Instance().showTip = [this](const std::string& text) { tips.push_back(text); };
    rp::GCRed2Task::TimeDownTemplates.clear();
  }
  void TearDown() override {
    rp::GCRed2Task::TimeDownTemplates.clear();
    rp::Red2TaskRewardRouter::Reset();
    Red2WindowTest::TearDown();
  }
  // A row made from the head-up layout's first packet row.
  rp::Red2OpenPacketListItem* Row() {
    // Opens the head-up window, then activates the packet model and opens its list before it looks
    // for a row. Each missing step gives null instead of a crash, so callers have to assert on the
    // result.
    auto* head = manager->OpenUI<rp::Red2AutoWindow>();
    if (!head) return nullptr;
    auto* model = head->panelRoot()->GetComponentInChildren<rp::Red2OpenPacketModel>(true);
    if (!model) return nullptr;
    model->gameObject()->SetActive(true);
    model->list->Open();
    return head->panelRoot()->GetComponentInChildren<rp::Red2OpenPacketListItem>(true);
  }
  std::shared_ptr<RecordingHttp> http;
  std::vector<std::string> tips;
};

// A countdown record as the hub's ticks carry it (not running).
const rp::CountData& Count(double remain, const std::string& text = "00:02:30") {
  // One static record serves all calls, so a returned reference shows the values of the latest
  // call. Pass it on at once and do not keep two of them for comparison.
  static rp::CountData c;
  c.countType = rp::CountType::OpenPackets;
  c.remainSeconds = remain;
  c.countStr = text;
  return c;
}

}  // namespace

TEST(Red2PacketRow, FillIsTheElapsedShareOfTheCountdown) {
  // The first argument is in minutes and the second in seconds: 10 minutes are 600 s, so 150 s
  // left gives 1 - 150 / 600 = 0.75. A full 600 s left gives 0, and none left gives 1.
  EXPECT_FLOAT_EQ(rp::Red2OpenPacketListItem::Fill(10, 150), 0.75f);
  EXPECT_FLOAT_EQ(rp::Red2OpenPacketListItem::Fill(10, 600), 0.0f);
  EXPECT_FLOAT_EQ(rp::Red2OpenPacketListItem::Fill(10, 0), 1.0f);
  EXPECT_FLOAT_EQ(rp::Red2OpenPacketListItem::Fill(0, 30), 1.0f);  // no countdown: never NaN
}

TEST_F(Red2PacketTest, ARowCountsThenOpensAndOnlyAnOpenRowClaims) {
  auto* row = Row();
  ASSERT_NE(row, nullptr);
  int claims = 0;
  row->Refresh(Count(150));  // no packet bound yet: ignored
  EXPECT_FALSE(row->canGet);
  // The values are the bonus, the countdown in minutes and the id. The 10 minutes are what turns
  // 150 s into the 0.75 fill below.
  row->Bind({0.3, 10, 3}, [&](rp::Red2OpenPacketListItem&) { ++claims; });
  row->Refresh(Count(150));
  EXPECT_EQ(row->timeText->text(), "00:02:30");
  EXPECT_FLOAT_EQ(row->progressValue->fillAmount(), 0.75f);
  EXPECT_TRUE(row->progressBG->activeSelf());
  // The button can be pressed during the countdown, but the row must not pass the press on as a
  // claim.
  row->mainBtn->Press();
  EXPECT_EQ(claims, 0);
  // Zero seconds left turns the row into its open state: the time gives way to the open label, the
  // progress background is hidden and the next press claims.
  row->Refresh(Count(0));
  EXPECT_EQ(row->timeText->text(), "拆开");
  EXPECT_FALSE(row->progressBG->activeSelf());
  row->mainBtn->Press();
  EXPECT_EQ(claims, 1);
}

TEST_F(Red2PacketTest, ClaimReplyWithATipOrWithoutSuccessOpensNoReward) {
  account->countdownTimeRedList = R"([{"startTime":0,"surplusTime":0,"id":3}])";
  account->SetCurrentMoney(1.5, false);
  rp::GCRed2GetTaskReward withTip;
  withTip.result = false;
  withTip.tip = "时间未到";
  // This list differs from the stored one, so the comparison after both failures would notice if a
  // refused reply overwrote the account's list.
  withTip.countdownTimeRedList = "[]";
  EXPECT_FALSE(rp::Red2OpenPacketList::HandleClaimReply(withTip));
  EXPECT_EQ(tips, (std::vector<std::string>{"时间未到"}));
  rp::GCRed2GetTaskReward silentFailure;
  silentFailure.result = false;
  // A bonus in the reply is not enough to open the reward window; without result set, the amount
  // must be ignored.
  silentFailure.bonusNum = 0.3;
  EXPECT_FALSE(rp::Red2OpenPacketList::HandleClaimReply(silentFailure));
  EXPECT_EQ(manager->GetUI<rp::Red2GetCashRewardWindow>(), nullptr);
  // Checked after both failures: neither the stored list nor the balance may have moved.
  EXPECT_EQ(account->countdownTimeRedList, R"([{"startTime":0,"surplusTime":0,"id":3}])");
  EXPECT_DOUBLE_EQ(account->currentMoney, 1.5);

  rp::GCRed2GetTaskReward ok;
  ok.result = true;
  ok.bonusNum = 0.3;
  ok.currentMoney = 1.8;
  ok.countdownTimeRedList = R"([{"startTime":0,"surplusTime":900,"id":3}])";
  // Only a successful reply returns true. It replaces the stored list, opens the reward popup as a
  // countdown reward and brings the balance to 1.8.
  EXPECT_TRUE(rp::Red2OpenPacketList::HandleClaimReply(ok));
  EXPECT_EQ(account->countdownTimeRedList, ok.countdownTimeRedList);
  auto* popup = manager->GetUI<rp::Red2GetCashRewardWindow>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->params.RewardType, rp::DoubleRewardType::CountDownRed);
  EXPECT_DOUBLE_EQ(account->currentMoney, 1.8);
}

TEST_F(Red2PacketTest, PlainPlaneFetchesOnceClosesWithoutRowsAndHidesAtTheMoneyLimit) {
  // The plain plane on a small tree of its own.
  engine::Ref<engine::GameObject> root = engine::GameObject::Create("PacketPlane");
  auto list = engine::GameObject::Create("List", root.get());
  auto mask = engine::GameObject::Create("Mask", root.get());
  mask->AddComponent<engine::Button>();
  auto* plane = root->AddComponent<rp::Red2OpenPacketPlane>();
  // The references a layout would normally provide are set by hand, and this has to happen before
  // Awake and Start run.
  plane->openList = list;
  plane->maskBtn = engine::Ref<engine::Button>(mask->GetComponent<engine::Button>());
  plane->Awake();
  plane->Start();
  // Awake and Start together send exactly one request for the list.
  EXPECT_EQ(http->Count("achieve"), 1);
  EXPECT_FALSE(plane->list->isOpenList);
  // Opened on purpose, so that the closing caused by the empty reply can be seen.
  plane->list->Open();
  // A packet list without rows closes the open list and says why.
  Reply("GCRed2Task", {{"type", 4}, {"timeDownRedList", engine::json::array()}});
  EXPECT_FALSE(plane->list->isOpenList);
  EXPECT_TRUE(log.Has("服务器数据出错"));
  engine::DestroyImmediate(root.get());

  // With this total the plane has to switch itself off in Awake. The second plane gets no list or
  // mask button, so hiding must work without them.
  rp::CGBase::SetPlayerTotalMoney(250);
  engine::Ref<engine::GameObject> rich = engine::GameObject::Create("RichPlane");
  auto* richPlane = rich->AddComponent<rp::Red2OpenPacketPlane>();
  richPlane->Awake();
  EXPECT_FALSE(rich->activeSelf());
  engine::DestroyImmediate(rich.get());
}

TEST_F(Red2PacketTest, AnotherListenerOfTheTaskListsStillGetsItsReplies) {
  int taskReplies = 0;
  auto other = std::make_shared<rp::CGRed2Task>(1);
  // The comparison adds 1 or 0, so only replies of type 1 are counted.
  other->OnReply<rp::GCRed2Task>([&](rp::GCRed2Task& r) { taskReplies += r.type == 1; }, true);
  // The plane is created after the other listener, so the test would notice if its registration
  // replaced the earlier handler.
  engine::Ref<engine::GameObject> root = engine::GameObject::Create("PacketPlane");
  auto* plane = root->AddComponent<rp::Red2OpenPacketPlane>();
  plane->Awake();
  plane->Start();
  Reply("GCRed2Task", {{"type", 1}, {"taskList", engine::json::array()}});
  EXPECT_EQ(taskReplies, 1);
  // Once the plane is gone its handler does nothing, the other one goes on.
  engine::DestroyImmediate(root.get());
  // Type 4 is the packet list the plane would handle. With the plane destroyed, a row in the reply
  // must not reach freed objects, and the other listener does not count this type, so the total
  // ends at 2.
  Reply("GCRed2Task", {{"type", 4}, {"timeDownRedList", engine::json::array({{{"bonusNum", 0.1}, {"countTime", 5}, {"id", 1}}})}});
  Reply("GCRed2Task", {{"type", 1}, {"taskList", engine::json::array()}});
  EXPECT_EQ(taskReplies, 2);
}
