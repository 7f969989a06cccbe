// The seven-day sign-in (entry and window) and the hourly moment sign.
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/TestClock.h"
#include "redpacket/common/Red2AutoWindow.h"
#include "redpacket/common/Red2AutoWindowCtrl.h"
#include "redpacket/common/Red2GetCashRewardWindow.h"
#include "redpacket/common/Red2RequestRecorder.h"
#include "redpacket/common/Red2SignListItem.h"
#include "redpacket/common/Red2SignPlane.h"
#include "redpacket/common/Red2SignWindow.h"
#include "redpacket/common/Red2SignWindowCtrl.h"
#include "redpacket/common/Red2TaskRewardRouter.h"
#include "redpacket/common/Red2TaskWindow.h"
#include "redpacket/common/Red2TaskWindowCtrl.h"
#include "redpacket/common/Red2TodaySignPlane.h"
#include "redpacket/common/Red2WindowFixture.h"
#include "redpacket/core/CGRed2Task.h"

using namespace red2_test;

namespace {

using State = rp::Red2TodaySignType;

// Builds one slot per hour, each worth 0.2, with ids counted from 1. For the hours 8, 12, 18 and
// 21 the slot at 18 o'clock is therefore index 2 but id 3, and it is the id that the sign lists
// hold.
std::vector<rp::MomentSignTemplate> Moments(std::vector<int> hours) {
  std::vector<rp::MomentSignTemplate> rows;
  for (size_t i = 0; i < hours.size(); ++i) rows.push_back({0.2, int(i) + 1, hours[i]});
  return rows;
}

// 2026-01-01 at a local hour and minute (the test clock's zone is UTC+8).
int64_t LocalTime(int hour, int minute) {
  // The constant is midnight UTC on that day; taking off 8 hours gives local midnight.
  // LocalTime(13, 30) thus lands at 05:30 UTC.
  return 1767225600000LL - 8 * 3600000LL + hour * 3600000LL + minute * 60000LL;
}

// Sign tests run without a server: requests are recorded, and each test delivers its replies by
// hand. The clock is a member, so it already stands at 13:30 before SetUp runs and any window
// opens.
class Red2SignTest : public Red2WindowTest {
 protected:
  void SetUp() override {
    Red2WindowTest::SetUp();
    http = InstallRecordingHttp();
    rp::Red2TaskRewardRouter::Reset();
    rp::RedPacketHubHooks::Instance().showTip = [this](const std::string& text) { tips.push_back(text); };
    // Seven rows of day and amount. Day three pays 0.3 and day seven 8.8, which are the numbers
    // expected in the window texts below.
    auto tables = std::make_shared<rp::GCInitModel>();
    tables->newSignPage = std::vector<rp::NewSignTemplate>{{1, 0.1}, {2, 0.2}, {3, 0.3}, {4, 0.4},
                                                           {5, 0.5}, {6, 0.6}, {7, 8.8}};
    rp::GCInitModel::gcInitModel(tables);
    // With 3 passes and 2 signed days the sign entry is visible by default, and day 3 is the next
    // one to sign.
    account->totalPassCount = 3;
    account->cumulateSignCount = 2;
  }
  void TearDown() override {
    // The slot table is static. Left filled, it would reach the next test, and the check that the
    // plane hides without rows needs it empty.
    rp::GCRed2Task::MomentSignTemplates.clear();
    rp::Red2TaskRewardRouter::Reset();
    Red2WindowTest::TearDown();
  }
  // The moment plane sits in the second tab of the task window, so that tab is pressed before the
  // plane is looked up. Returns null if the window did not open.
  rp::Red2TodaySignPlane* OpenMomentPlane() {
    auto* window = manager->OpenUI<rp::Red2TaskWindow>();
    if (!window) return nullptr;
    window->ctrl->task2Btn->Press();
    return window->panelRoot()->GetComponentInChildren<rp::Red2TodaySignPlane>(true);
  }
  engine::TestClock clock{LocalTime(13, 30)};
  std::shared_ptr<RecordingHttp> http;
  std::vector<std::string> tips;
};

}  // namespace

TEST(Red2MomentSign, SlotStatesByHourAndSignedIds) {
  const auto rows = Moments({8, 12, 18, 21});
  struct Case {
    int hour;
    std::vector<int> signedIds;
    std::vector<State> states;
  };
  // The latest slot whose hour has come is claimable, earlier unsigned ones are lost and later
  // ones are not due. At 19 with nothing signed, 8 and 12 are gone, 18 can be claimed and 21 must
  // wait. A signed id wins over the hour, and the last slot stays claimable late in the day, as at
  // 23.
  const std::vector<Case> cases = {
      {13, {1}, {State::haveGet, State::canGet, State::timeIsNotUp, State::timeIsNotUp}},
      {19, {}, {State::timeHaveGone, State::timeHaveGone, State::canGet, State::timeIsNotUp}},
      {22, {1, 2, 3, 4}, {State::haveGet, State::haveGet, State::haveGet, State::haveGet}},
      {7, {}, {State::timeIsNotUp, State::timeIsNotUp, State::timeIsNotUp, State::timeIsNotUp}},
      {23, {}, {State::timeHaveGone, State::timeHaveGone, State::timeHaveGone, State::canGet}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hour);
    // The signed ids go in as a predicate, so the rule can be checked without an account or a
    // window.
    auto isSigned = [&](int id) { return std::find(c.signedIds.begin(), c.signedIds.end(), id) != c.signedIds.end(); };
    EXPECT_EQ(rp::Red2TodaySignPlane::States(rows, c.hour, isSigned), c.states);
  }
}

TEST_F(Red2SignTest, MomentPlaneOffersTheSlotOfTheHourAndTipsTheOthers) {
  rp::GCRed2Task::MomentSignTemplates = Moments({8, 12, 18, 21});
  // The signed ids are kept as text in list form; this marks the slot of 8 o'clock.
  account->momentSignList = "[1]";
  auto* plane = OpenMomentPlane();
  ASSERT_NE(plane, nullptr);
  ASSERT_EQ(plane->items.size(), 4u);
  // At 13:30 the slot of 12 o'clock is unsigned and the latest one due, so the claim button is
  // offered.
  EXPECT_TRUE(plane->getRewardBtn->gameObject()->activeSelf());
  EXPECT_FALSE(plane->completeImg->activeSelf());
  EXPECT_EQ(plane->items[0]->timeText->text(), "已领取");
  EXPECT_EQ(plane->items[1]->timeText->text(), "12点领奖");
  EXPECT_EQ(plane->items[3]->rewardText->text(), "+0.2");
  EXPECT_TRUE(plane->items[3]->giftIcon->activeSelf());
  Shot("Red2TodaySignPlane");

  // Index 2 is the slot of 18 o'clock, still ahead, and index 0 is the one already signed. Each
  // gives its own tip, in the order of the presses.
  plane->items[2]->mainBtn->Press();
  plane->items[0]->mainBtn->Press();
  EXPECT_EQ(tips, (std::vector<std::string>{"时间未到", "已经领取过了"}));

  // The 18 o'clock slot turns claimable: its tap now gives no tip.
  clock.SetNowMs(LocalTime(18, 5));
  tips.clear();
  // This comes to 330 frames, five and a half seconds at sixty frames a second. Refresh is not
  // called, so the plane has to notice the new hour by itself.
  ui.Frames(int(60 * 5.5));
  EXPECT_EQ(plane->items[2]->red2TodaySignType, State::canGet);
  plane->items[2]->mainBtn->Press();
  EXPECT_TRUE(tips.empty());

  // The claim asks for the slot's id once, however often it is tapped.
  plane->getRewardBtn->Press();
  plane->getRewardBtn->Press();
  EXPECT_EQ(http->Count("target/reward"), 1);
  // Type 3 marks the reply as a moment claim. Its momentSignList replaces the account's list,
  // which is what turns the slot with id 3 to claimed.
  Reply("GCRed2GetTaskReward", {{"result", true}, {"type", 3}, {"bonusType", 0}, {"bonusNum", 0.2},
                                {"currentMoney", 1.7}, {"momentSignList", "[1,3]"}});
  EXPECT_EQ(plane->items[2]->red2TodaySignType, State::haveGet);
  EXPECT_FALSE(plane->getRewardBtn->gameObject()->activeSelf());
  // The slot of 12 o'clock was never signed and is lost by 18:05, so the day counts as incomplete
  // even though nothing is left to claim right now.
  EXPECT_TRUE(plane->noCompleteImg->activeSelf());
  EXPECT_DOUBLE_EQ(account->currentMoney, 1.7);
  auto* popup = manager->GetUI<rp::Red2GetCashRewardWindow>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->params.RewardType, rp::DoubleRewardType::MomentSign);
}

TEST_F(Red2SignTest, MomentPlaneMarksTheDayCompleteOrNotAndHidesWithoutRows) {
  auto* plane = OpenMomentPlane();
  ASSERT_NE(plane, nullptr);
  // Without slot rows the plane hides its list and offers no claim.
  EXPECT_FALSE(plane->signList->activeSelf());
  EXPECT_FALSE(plane->getRewardBtn->gameObject()->activeSelf());

  rp::GCRed2Task::MomentSignTemplates = Moments({8, 12, 18, 21});
  // Before the first slot nothing can be claimed and nothing is signed, which shows the same
  // picture as an incomplete day.
  clock.SetNowMs(LocalTime(7, 0));
  plane->Refresh();
  EXPECT_TRUE(plane->noCompleteImg->activeSelf());
  EXPECT_FALSE(plane->completeImg->activeSelf());
  // With all four ids signed the complete picture appears, and the claim button stays hidden
  // although 21 o'clock has passed.
  account->momentSignList = "[1,2,3,4]";
  clock.SetNowMs(LocalTime(22, 0));
  plane->Refresh();
  EXPECT_TRUE(plane->completeImg->activeSelf());
  EXPECT_FALSE(plane->getRewardBtn->gameObject()->activeSelf());
}

TEST_F(Red2SignTest, SignEntryShowsUntilTheSevenDaysAreSigned) {
  struct Case {
    bool open;
    int passes, signedDays;
    bool shown;
  };
  // The entry needs three things at once: the switch on, at least one pass and fewer than seven
  // signed days. The first case meets them all, and each of the others breaks exactly one.
  for (const Case& c : std::vector<Case>{{true, 3, 2, true}, {true, 0, 2, false}, {true, 3, 7, false}, {false, 3, 2, false}}) {
    listener->config.red2_isOpenSign = c.open;
    account->totalPassCount = c.passes;
    account->cumulateSignCount = c.signedDays;
    EXPECT_EQ(rp::Red2SignPlane::ShouldShow(), c.shown) << c.open << " " << c.passes << " " << c.signedDays;
  }
  // The last case of the loop left the switch off, so it is turned on again before the window
  // opens. The pass count is still 3 from that case.
  listener->config.red2_isOpenSign = true;
  account->cumulateSignCount = 2;
  account->hadSign = false;
  auto* head = manager->OpenUI<rp::Red2AutoWindow>();
  ASSERT_NE(head, nullptr);
  auto* plane = head->ctrl->red2SignPlane->GetComponent<rp::Red2SignPlane>();
  ASSERT_NE(plane, nullptr);
  EXPECT_TRUE(plane->allParent->activeSelf());
  EXPECT_TRUE(plane->guideHand->activeSelf());
  // A pass count that drops to zero hides it on the account's event.
  account->SetTotalPassCount(0);
  EXPECT_FALSE(plane->allParent->activeSelf());
  // The setter raises the account's event, which a plain assignment to the field as in the loop
  // above does not show here. Going back above zero brings the entry back, and pressing it drops
  // the guide hand and opens the sign window.
  account->SetTotalPassCount(4);
  plane->mainBtn->Press();
  EXPECT_FALSE(plane->guideHand->activeSelf());
  EXPECT_NE(manager->GetUI<rp::Red2SignWindow>(), nullptr);
}

TEST_F(Red2SignTest, OpeningAfterTodaysSignSendsNothingAndShowsTheSignedDays) {
  // This must be set before opening, since the window sends its sign request as it opens when
  // today's sign is still due.
  account->hadSign = true;
  auto* window = manager->OpenUI<rp::Red2SignWindow>();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(http->Count("signtrigger"), 0);
  ASSERT_EQ(window->tipItems.size(), 7u);
  // Two signed days tick the items at index 0 and 1; index 2 is day three and stays unticked.
  EXPECT_TRUE(window->tipItems[1]->rightIcon->activeSelf());
  EXPECT_FALSE(window->tipItems[2]->rightIcon->activeSelf());
  EXPECT_EQ(window->tipItems[2]->num->text(), "0.3元");
  EXPECT_EQ(window->ctrl->signSevenTips->text(), "连续签到7天，可提现8.8元");
  EXPECT_EQ(window->ctrl->signProgressTips->text(), "已经连续签到2天");
  EXPECT_FALSE(window->ctrl->signSuccessPlane->activeSelf());
  Shot("Red2SignWindowSigned");
}

TEST_F(Red2SignTest, SignReplyFillsTheDaysStoresTheBalanceAndDoublesOnce) {
  int moneyEvents = 0;
  // The scoped subscriptions let go even when an assertion ends the test early. The counters are
  // declared before them and so outlive the handlers that refer to them.
  hub_test::ScopedSubscription money(rp::GCNewLogin::currMoneyChange().Subscribe([&] { ++moneyEvents; }));
  int guides = 0;
  hub_test::ScopedSubscription guide(
      rp::GlobalRedPacketManager::guideEvent().Subscribe([&](const rp::GuideType&) { ++guides; }));
  auto* window = manager->OpenUI<rp::Red2SignWindow>();
  ASSERT_NE(window, nullptr);
  // Nothing was pressed: with the day unsigned, opening the window sends the request.
  EXPECT_EQ(http->Count("signtrigger"), 1);
  Reply("GCSignTrigger", {{"redMoney", 0.3}, {"hadSign", true}, {"cumulateSignCount", 3}, {"currentMoney", 1.8}});
  EXPECT_TRUE(account->hadSign);
  EXPECT_EQ(account->cumulateSignCount, 3);
  EXPECT_DOUBLE_EQ(account->currentMoney, 1.8);
  EXPECT_EQ(moneyEvents, 1);
  EXPECT_EQ(guides, 1);
  // The day items are checked only after the reply, which brings the signed count to 3. Index 2 is
  // then day three, the last one marked as signed.
  ASSERT_EQ(window->dayItems.size(), 7u);
  EXPECT_EQ(window->dayItems[2]->dayText->text(), "第 3 天");
  EXPECT_TRUE(window->dayItems[2]->haveSignPlane->activeSelf());
  EXPECT_FALSE(window->dayItems[3]->haveSignPlane->activeSelf());
  EXPECT_EQ(window->dayItems[6]->moneyNum->text(), "8.8元");
  EXPECT_TRUE(window->ctrl->signSuccessPlane->activeSelf());
  EXPECT_EQ(window->ctrl->signRewardText->text(), "+0.30元");
  EXPECT_EQ(window->ctrl->signSuccessTips->text(),
            "已签到<color=#FF0000>3</color>天,连续签到<color=#FF0000>7</color>天有惊喜");
  Shot("Red2SignWindow");

  // The video is asked for once; its close claims the doubling once.
  window->ctrl->doubleSignBtn->Press();
  window->ctrl->doubleSignBtn->Press();
  ASSERT_EQ(listener->rewardPositions, (std::vector<std::string>{"DoubleSignReward"}));
  // Closing the video sends the doubling request; the button press only asked for the video.
  listener->lastRewardListener->onClose("debug", nullptr);
  EXPECT_EQ(http->Count("double/reward"), 1);
  Reply("GCDoubleReward", {{"redMoney", 0.3}, {"currentMoney", 2.1}, {"bonusType", 0}});
  // The window shows the sum of both payments, 0.3 from the sign and 0.3 from the doubling, while
  // the balance is taken from the reply's total.
  EXPECT_EQ(window->ctrl->signRewardText->text(), "+0.60元");
  EXPECT_FALSE(window->ctrl->doubleSignBtn->gameObject()->activeSelf());
  EXPECT_DOUBLE_EQ(account->currentMoney, 2.1);
  // Press acts on the button object even though it is hidden, so this shows that the doubling is
  // refused by more than visibility.
  window->ctrl->doubleSignBtn->Press();
  EXPECT_EQ(listener->rewardPositions.size(), 1u);
}

TEST_F(Red2SignTest, SignReplyAfterTheWindowClosedStillStoresTheSign) {
  auto* window = manager->OpenUI<rp::Red2SignWindow>();
  ASSERT_NE(window, nullptr);
  manager->CloseUI<rp::Red2SignWindow>();
  // The frames let the closed window finish going away before the reply arrives. Storing the sign
  // and the balance must therefore not depend on the window.
  ui.Frames(30);
  Reply("GCSignTrigger", {{"redMoney", 0.3}, {"hadSign", true}, {"cumulateSignCount", 3}, {"currentMoney", 1.8}});
  EXPECT_TRUE(account->hadSign);
  EXPECT_DOUBLE_EQ(account->currentMoney, 1.8);
}
