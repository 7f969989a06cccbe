// The strategy-F video gate, the result window, the help window and the
// extra-withdrawal notice.
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "redpacket/core/GCNewLogin.h"
#include "redpacket/core/Red6ReceiveRedPacketParams.h"
#include "redpacket/core/Red6RequestRedPacketParameter.h"
#include "redpacket/core/RedPacketLocalTime.h"
#include "redpacket/core/RedPacketPrefs.h"
#include "redpacket/variants/Red6ADHelpWindow.h"
#include "redpacket/variants/Red6ADHelpWindowCtrl.h"
#include "redpacket/variants/Red6AddCashNumWindowCtrl.h"
#include "redpacket/variants/Red6Fixture.h"
#include "redpacket/variants/Red6ReceiveRedPacketWindow.h"
#include "redpacket/variants/Red6ReceiveRedPacketWindowCtrl.h"
#include "redpacket/variants/Red6RequestRedPacketWindow.h"
#include "redpacket/variants/Red6RequestRedPacketWindowCtrl.h"

using namespace red6_test;
using Kind = rp::Red6DividentType;

namespace {

// Goes through the window seam as production code does, so the opening is recorded. The result is
// null when no gate is open, and closeAction may be left empty.
rp::Red6RequestRedPacketWindow* OpenGate(Kind kind, int target = 0, std::function<void()> closeAction = nullptr) {
  rp::RedPacketWindows::Current().Open("Red6RequestRedPacketWindow",
                                       rp::Red6RequestRedPacketParameter{kind, target, std::move(closeAction)});
  return framework::GameUIManager::GetInstance()->GetUI<rp::Red6RequestRedPacketWindow>();
}

rp::GCRed6RequestRed Reply(Kind kind, int tickets) {
  rp::GCRed6RequestRed reply;
  reply.dividentType = static_cast<int>(kind);
  reply.dividents = tickets;
  // The total is offset from the prize so the two can't be confused: 120 tickets give a total of
  // 5120.
  reply.currentTicket = 5000 + tickets;
  return reply;
}

}  // namespace

// Needs no scene because Title is static. Kinds 4 and 5 share one title, as do 1 and 9, while 3
// and the values outside the table (0, 10, 100) give an empty title instead of an error.
TEST(Red6GateTitle, KindTable) {
  const std::vector<std::pair<int, std::string>> cases = {
      {1, "过关红包"}, {2, "气泡红包"}, {3, ""},         {4, "任务红包"}, {5, "任务红包"}, {6, "转盘红包"},
      {7, "签到红包"}, {8, "视频红包"}, {9, "过关红包"}, {0, ""},         {10, ""},         {100, ""}};
  for (const auto& [kind, title] : cases) EXPECT_EQ(rp::Red6RequestRedPacketWindow::Title(kind), title) << kind;
}

TEST_F(Red6Test, GateShowsTheTitleOfItsKindAndEveryWindowLoads) {
  auto* gate = OpenGate(Kind::Sign);
  ASSERT_NE(gate, nullptr);
  ASSERT_NE(gate->ctrl, nullptr);
  EXPECT_EQ(gate->ctrl->title->text(), "签到红包");
  Shot("Red6RequestRedPacketWindow");
  // Closed first so that the loop starts without a gate on screen.
  manager->CloseUI("Red6RequestRedPacketWindow");
  for (const char* name : {"Red6ReceiveRedPacketWindow", "Red6ADHelpWindow", "Red6AddCashNumWindow",
                           "Red6PiggyBankWindow", "Red6GamePassRewardWindow", "Red6AutoWindow"}) {
    SCOPED_TRACE(name);
    // An empty parameter is passed on purpose: each of these windows has to load without one.
    EXPECT_TRUE(rp::RedPacketWindows::Current().Open(name, std::any()));
    EXPECT_NE(Window(name), nullptr);
    manager->CloseUI(name);
  }
  // Checked once at the end, so it covers the gate and the six windows of the loop.
  EXPECT_FALSE(log.Has("failed"));
}

// With a start count of 10 and an interval of 3, openings 1 to 9 only count. The 10th shows the ad
// and lowers the counter by 3 to 7, then openings 11, 12 and 13 raise it to 10 again and the
// second ad appears.
TEST_F(Red6Test, OpeningsBringTheImageInterstitialFromTheStartCountThenEveryInterval) {
  listener->config.red6_openRedPacketImageStartTime = 10;
  listener->config.red3_normalCloseCPInterval = 3;
  for (int opening = 1; opening <= 13; ++opening) {
    OpenGate(Kind::Bubble);
    // Each round has to close the gate, so that the next Open is a new opening.
    manager->CloseUI("Red6RequestRedPacketWindow");
    if (opening == 9) EXPECT_TRUE(images.empty());
    if (opening == 10) {
      EXPECT_EQ(images, std::vector<std::string>{"Red6OpenRedPacket"});
      EXPECT_EQ(rp::RedPacketPrefs::GetInt("RedPacketOpenCount"), 7);
    }
  }
  EXPECT_EQ(images.size(), 2u);  // the 13th opening shows the next one

  // Without an image ready the opening still counts and nothing lowers it.
  imageReady = false;
  // The 13th opening lowered the counter to 7 again, so the one below brings it to 8.
  const int before = rp::RedPacketPrefs::GetInt("RedPacketOpenCount");
  OpenGate(Kind::Bubble);
  manager->CloseUI("Red6RequestRedPacketWindow");
  EXPECT_EQ(rp::RedPacketPrefs::GetInt("RedPacketOpenCount"), before + 1);
}

TEST_F(Red6Test, TheOpeningCounterStartsAgainOnlyAfterADayWithoutAnOpening) {
  // A start count far above the values used here keeps the interstitial from lowering the counter.
  listener->config.red6_openRedPacketImageStartTime = 100;
  // Also stores the opening time, from which the age below is measured.
  rp::Red6RequestRedPacketWindow::WriteOpenCount(5);
  // At 23 hours the stored 5 still holds. One more hour makes exactly 24, which already counts as
  // expired.
  clock.AdvanceSeconds(23 * 3600);
  EXPECT_EQ(rp::Red6RequestRedPacketWindow::ReadOpenCount(), 5);
  clock.AdvanceSeconds(3600);
  EXPECT_EQ(rp::Red6RequestRedPacketWindow::ReadOpenCount(), 0);
  // Reading an expired counter also writes the 0 back to the preferences.
  EXPECT_EQ(rp::RedPacketPrefs::GetInt("RedPacketOpenCount"), 0);

  // A stored time that can't be parsed is treated as expired: the count of 9 is dropped and the
  // problem is logged. The next opening then writes a readable time and a count of 1.
  rp::RedPacketPrefs::SetString("RedPacketLastOpenTime", "not a time");
  rp::RedPacketPrefs::SetInt("RedPacketOpenCount", 9);
  EXPECT_EQ(rp::Red6RequestRedPacketWindow::ReadOpenCount(), 0);
  EXPECT_TRUE(log.Has("unreadable gate opening time"));
  OpenGate(Kind::Bubble);
  EXPECT_EQ(rp::RedPacketPrefs::GetInt("RedPacketOpenCount"), 1);
  // INT64_MIN is the value Parse gives for unreadable text.
  EXPECT_NE(rp::RedPacketLocalTime::Parse(rp::RedPacketPrefs::GetString("RedPacketLastOpenTime")), INT64_MIN);
}

// Pins the order of a refusal. The packet-over event, the close action and the removal from the
// manager happen within the press, while the kept-packet event waits for the close animation.
TEST_F(Red6Test, RefusingALevelGateEndsThePacketAndKeepsItAfterTheCloseAnimation) {
  EventCount over(rp::RedPacketFEvent::GamePassRedPacketOver());
  LongStateRecord kept;
  int closeActions = 0;
  auto* gate = OpenGate(Kind::Level, 0, [&] { ++closeActions; });
  ASSERT_NE(gate, nullptr);
  gate->ctrl->closeBtn->Press();
  EXPECT_EQ(over.count, 1);
  EXPECT_EQ(closeActions, 1);
  EXPECT_EQ(Window("Red6RequestRedPacketWindow"), nullptr);
  EXPECT_TRUE(kept.values.empty());
  // The time is read through gate after GetUI has turned null, so the window object has to live on
  // while it animates out.
  Seconds(gate->ctrl->CloseAnimTime);
  EXPECT_EQ(kept.values, std::vector<bool>{true});

  // A bubble gate raises neither.
  OpenGate(Kind::Bubble)->ctrl->closeBtn->Press();
  // Long enough for a delayed kept event to show up if a bubble gate wrongly raised one.
  Seconds(1);
  EXPECT_EQ(over.count, 1);
  EXPECT_EQ(kept.values.size(), 1u);
}

// With a limit of 3, refusals 1 and 2 are free, and both the 3rd and the 4th show the ad, because
// showing it does not reset the count. Only the watched video sets it to 0, so the next refusal is
// number 1 again.
TEST_F(Red6Test, RefusalsInARowShowTheInterstitialUntilAVideoIsWatched) {
  listener->config.red4_ContinuousCloseShowCP = 3;
  // Each call opens a new gate and refuses it with the close button.
  auto refuse = [&] { OpenGate(Kind::Bubble)->ctrl->closeBtn->Press(); };
  refuse();
  refuse();
  EXPECT_TRUE(listener->interstitialPositions.empty());
  refuse();
  refuse();
  EXPECT_EQ(listener->interstitialPositions, (std::vector<std::string>{"CloseRed6OpenPacket", "CloseRed6OpenPacket"}));
  OpenGate(Kind::Bubble)->ctrl->getBtn->Press();
  ads::AdInfo ad(10, 0.02, "src-1");
  CloseVideo(&ad);
  EXPECT_EQ(rp::RedPacketPrefs::GetInt("RedPacketCloseCount"), 0);
  refuse();
  EXPECT_EQ(listener->interstitialPositions.size(), 2u);
}

TEST_F(Red6Test, AWatchedVideoSendsTheTicketRequestOnceAndClosesTheGate) {
  // The close action fails the test if it runs, which proves that the paid way out skips it.
  auto* gate = OpenGate(Kind::Task, 42, [] { FAIL() << "the close action is only for a refusal"; });
  gate->ctrl->getBtn->Press();
  gate->ctrl->getBtn->Press();  // a second tap while the video is on its way asks for nothing
  EXPECT_EQ(listener->rewardPositions, std::vector<std::string>{"Red6RedPacket"});
  ads::AdInfo ad(30, 0.03, "src-7");
  CloseVideo(&ad);
  // The request goes out on the video's close callback, not on the button press.
  EXPECT_EQ(http->Sent("/f/ad/divident"), 1);
  ASSERT_TRUE(rp::CGRed6RequestRed::Last);
  // The kind travels as its number, 4 for a task. The target comes from the gate's parameter, the
  // price and the source id from the ad record.
  EXPECT_EQ(rp::CGRed6RequestRed::Last->dividentType, 4);
  EXPECT_EQ(rp::CGRed6RequestRed::Last->targetId, 42);
  EXPECT_DOUBLE_EQ(rp::CGRed6RequestRed::Last->price, 0.03);
  EXPECT_EQ(rp::CGRed6RequestRed::Last->ad_source_id, "src-7");
  EXPECT_EQ(Window("Red6RequestRedPacketWindow"), nullptr);
  // A second close of the same video pays nothing more.
  CloseVideo(&ad);
  EXPECT_EQ(http->Sent("/f/ad/divident"), 1);
}

// A null ad record must not be dereferenced and must not cost the player the reward: the request
// still goes out, with price 0.
TEST_F(Red6Test, AVideoClosedWithoutARevenueRecordStillPaysAtPriceZero) {
  OpenGate(Kind::Bubble)->ctrl->getBtn->Press();
  CloseVideo(nullptr);
  ASSERT_TRUE(rp::CGRed6RequestRed::Last);
  EXPECT_DOUBLE_EQ(rp::CGRed6RequestRed::Last->price, 0);
  EXPECT_EQ(rp::CGRed6RequestRed::Last->ad_source_id, "");
}

// An error has to release the guard that swallows a second tap; otherwise the button would stay
// dead for as long as this gate is open. Two presses therefore give two video requests here, and
// no ticket request.
TEST_F(Red6Test, AFailedVideoLeavesTheGateOpenForAnotherTry) {
  auto* gate = OpenGate(Kind::Bubble);
  gate->ctrl->getBtn->Press();
  listener->lastRewardListener->onError("code", "no fill");
  gate->ctrl->getBtn->Press();
  EXPECT_EQ(listener->rewardPositions.size(), 2u);
  EXPECT_NE(Window("Red6RequestRedPacketWindow"), nullptr);
  EXPECT_EQ(http->Sent("/f/ad/divident"), 0);
}

// Elapsed time decides each step: no native ad at 0.45 s but one at 0.6 s, no late close button at
// 1.9 s but one at 2.1 s.
TEST_F(Red6Test, LateCloseButtonAndNativeAdOfTheGate) {
  auto* gate = OpenGate(Kind::Bubble);
  engine::GameObject* late = gate->ctrl->delayCloseBtn->gameObject();
  EXPECT_FALSE(late->activeSelf());
  Seconds(0.45);
  EXPECT_TRUE(natives.empty());
  Seconds(0.15);
  // The ad position is the window's name with its namespace in dots.
  EXPECT_EQ(natives, std::vector<std::string>{"quvi.cashRedPacket.Red6RequestRedPacketWindow"});
  Seconds(1.3);
  EXPECT_FALSE(late->activeSelf());
  Seconds(0.2);
  EXPECT_TRUE(late->activeSelf());
  EXPECT_EQ(banners, 0);  // the gate has no banner
  // Refreshing an open gate must not schedule the native ad a second time, so the list still has
  // one entry half a second later.
  manager->RefreshAllData();
  Seconds(0.5);
  EXPECT_EQ(natives.size(), 1u);
  // The late button closes the gate as well, and closing takes the native ad down exactly once.
  gate->ctrl->delayCloseBtn->Press();
  EXPECT_EQ(nativeHides, 1);
}

TEST_F(Red6Test, TheTicketReplyOpensTheResultWhichLowersTheTaskBadge) {
  // Starts the badge at 2, so that a drop to 1 shows a single decrement rather than a clear.
  rp::Red2RedPoint::BroadRedPointEvent(rp::Red2RedPointType::AllTask, 2);
  OpenGate(Kind::Task, 5)->ctrl->getBtn->Press();
  ads::AdInfo ad(10, 0.01, "s");
  CloseVideo(&ad);
  rp::GCRed6RequestRed reply = Reply(Kind::Task, 120);
  // The reply alone opens the result window; the test does not open it. The same reply sets the
  // account's total to 5000 + 120 = 5120.
  ASSERT_TRUE(Deliver("GCRed6RequestRed", reply));
  auto* result = manager->GetUI<rp::Red6ReceiveRedPacketWindow>();
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->ctrl->rewardDesc->text(), "红包券x120");
  EXPECT_EQ(rp::Red2RedPoint::GetRedPointTypeNum(rp::Red2RedPointType::AllTask), 1);
  EXPECT_EQ(account->currentTicket, 5120);
  Shot("Red6ReceiveRedPacketWindow");
}

TEST_F(Red6Test, ClosingTheResultFliesThenLeadsOnByKind) {
  EventCount over(rp::RedPacketFEvent::GamePassRedPacketOver());
  // Opened directly, without a ticket reply, so there is no help flag to act on. A level result
  // therefore only ends the packet.
  rp::RedPacketWindows::Current().Open("Red6ReceiveRedPacketWindow", rp::Red6ReceiveRedPacketParams{80, Kind::Level});
  auto* result = manager->GetUI<rp::Red6ReceiveRedPacketWindow>();
  ASSERT_NE(result, nullptr);
  result->ctrl->closeBtn->Press();
  // Leaves room for the ticket flight, which comes before the follow-up step.
  Seconds(2);
  EXPECT_EQ(over.count, 1);
  EXPECT_EQ(windows.Count("Red6ADHelpWindow"), 0);

  // The last ticket reply asked for the help window: it opens once.
  rp::GCRed6RequestRed::Instance = std::make_shared<rp::GCRed6RequestRed>(Reply(Kind::Bubble, 10));
  rp::GCRed6RequestRed::Instance->isShowHelpWindow = true;
  rp::RedPacketWindows::Current().Open("Red6ReceiveRedPacketWindow", rp::Red6ReceiveRedPacketParams{10, Kind::Wheel});
  manager->GetUI<rp::Red6ReceiveRedPacketWindow>()->ctrl->closeBtn->Press();
  Seconds(2);
  EXPECT_EQ(windows.Count("Red6WheelWindow"), 1);
  EXPECT_EQ(windows.Count("Red6ADHelpWindow"), 1);
  // The flag is cleared on use, which keeps later results from opening the help window again.
  EXPECT_FALSE(rp::GCRed6RequestRed::Instance->isShowHelpWindow);
  EXPECT_EQ(over.count, 1);
}

// With an interval of 2 and a delay of 0.5 s, results 2 and 4 bring the ad and results 1 and 3 do
// not.
TEST_F(Red6Test, ResultImageInterstitialByCountAndDelay) {
  listener->config.red6_getPacketImageCPInterval = 2;
  listener->config.red6_getPacketImageCPDelay = 0.5f;
  for (int i = 1; i <= 4; ++i) {
    rp::RedPacketWindows::Current().Open("Red6ReceiveRedPacketWindow", rp::Red6ReceiveRedPacketParams{1, Kind::Bubble});
    Seconds(0.4);
    // Before the delay is over, an even result still lacks its own ad. For i from 1 to 4 the
    // expected sizes are 0, 0, 1, 1, and at 0.6 s they become 0, 1, 1, 2.
    EXPECT_TRUE(images.size() == size_t(i / 2 - (i % 2 == 0 ? 1 : 0))) << i;
    Seconds(0.2);
    EXPECT_EQ(images.size(), size_t(i / 2)) << i;
    manager->CloseUI("Red6ReceiveRedPacketWindow");
  }
  EXPECT_EQ(images, (std::vector<std::string>{"Red6GetRedPacket", "Red6GetRedPacket"}));
  // An interval of 0 switches this ad off, so the total stays at 2.
  listener->config.red6_getPacketImageCPInterval = 0;
  rp::RedPacketWindows::Current().Open("Red6ReceiveRedPacketWindow", rp::Red6ReceiveRedPacketParams{1, Kind::Bubble});
  Seconds(1);
  EXPECT_EQ(images.size(), 2u);
}

// Both buttons raise the event that shows the multiplier icon. Only the try button goes on to a
// gate, of kind bubble and with target 0.
TEST_F(Red6Test, HelpWindowOffersABubbleGateAndStartsTheMultiplierEitherWay) {
  EventCount shown(rp::RedPacketFEvent::Red6RedHelpShowIcon());
  rp::RedPacketWindows::Current().Open("Red6ADHelpWindow", std::any());
  manager->GetUI<rp::Red6ADHelpWindow>()->ctrl->closeBtn->Press();
  EXPECT_EQ(shown.count, 1);
  EXPECT_EQ(windows.Count("Red6RequestRedPacketWindow"), 0);
  rp::RedPacketWindows::Current().Open("Red6ADHelpWindow", std::any());
  manager->GetUI<rp::Red6ADHelpWindow>()->ctrl->tryBtn->Press();
  EXPECT_EQ(shown.count, 2);
  // Reads the parameter recorded with the latest opening, which shows what the help window asked
  // for.
  const auto* gate = windows.Last<rp::Red6RequestRedPacketParameter>("Red6RequestRedPacketWindow");
  ASSERT_NE(gate, nullptr);
  EXPECT_EQ(gate->type, Kind::Bubble);
  EXPECT_EQ(gate->target, 0);
  EXPECT_NE(Window("Red6RequestRedPacketWindow"), nullptr);
}

TEST_F(Red6Test, ExtraWithdrawalNoticeReopensTheTaskWindowAfterItsCloseAnimation) {
  rp::RedPacketWindows::Current().Open("Red6AddCashNumWindow", std::any());
  auto* notice = Window("Red6AddCashNumWindow");
  ASSERT_NE(notice, nullptr);
  // Fetched once, because the manager may no longer know the notice after the first press.
  auto* ctrl = notice->Ctrl<rp::Red6AddCashNumWindowCtrl>();
  ctrl->closeBtn->Press();
  ctrl->closeBtn->Press();  // a second tap of the closing notice does nothing
  EXPECT_EQ(windows.Count("Red6CashTaskWindow"), 0);
  // The small margin carries the clock past the end of the animation. Had the second tap counted
  // too, there would be two openings.
  Seconds(ctrl->CloseAnimTime + 0.05);
  EXPECT_EQ(windows.Count("Red6CashTaskWindow"), 1);
}
