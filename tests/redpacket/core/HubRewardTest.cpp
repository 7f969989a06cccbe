// Level passes, reward routing by strategy, server-requested ads, the image
// interstitial, task badges and the analytics gateway.
#include <gtest/gtest.h>

#include "HubFixture.h"
#include "redpacket/core/CGRegister.h"
#include "redpacket/core/GCNewLogin.h"
#include "redpacket/core/ImageInterstitialTimer.h"
#include "redpacket/core/RedPacketGameBridge.h"
#include "redpacket/core/RedPacketLocalTime.h"
#include "redpacket/core/RedPacketPrefs.h"
#include "redpacket/core/RedPacketRewardRouter.h"

namespace hub_test {
namespace {

using Router = rp::RedPacketRewardRouter;
using DRT = rp::DoubleRewardType;

// A table of letter and reward origin against window name. The origin matters for D: GamePass and
// Sign give Red4GetCashRewardWindow, while EveryDayTask and Achieve give Red4SmallGetRewardWindow.
// C has its own window, and the A, B, E and F rows share the Red2 one.
TEST(RewardRouting, WindowByStrategyAndOrigin) {
  struct Case {
    const char* letter;
    DRT type;
    const char* window;
  } cases[] = {
      {"A", DRT::GamePass, "Red2GetCashRewardWindow"},      {"B", DRT::GamePass, "Red2GetCashRewardWindow"},
      {"B", DRT::EveryDayTask, "Red2GetCashRewardWindow"},  {"C", DRT::GamePass, "Red3GetRedPacketRewardWindow"},
      {"C", DRT::Achieve, "Red3GetRedPacketRewardWindow"},  {"D", DRT::GamePass, "Red4GetCashRewardWindow"},
      {"D", DRT::Sign, "Red4GetCashRewardWindow"},          {"D", DRT::EveryDayTask, "Red4SmallGetRewardWindow"},
      {"D", DRT::Achieve, "Red4SmallGetRewardWindow"},      {"E", DRT::GamePass, "Red2GetCashRewardWindow"},
      {"F", DRT::GamePass, "Red2GetCashRewardWindow"},      {"F", DRT::Achieve, "Red2GetCashRewardWindow"},
  };
  // The letter and the numeric type are added to the message, since a failure inside the loop
  // would not show which row it came from.
  for (const Case& c : cases)
    EXPECT_EQ(Router::RewardWindow(c.letter, c.type), c.window) << c.letter << " " << int(c.type);
  // The C window takes a different parameter struct, so this answer has to agree with the window
  // name; a mismatch would make the receiver's any_cast throw.
  for (const char* letter : {"A", "B", "D", "E", "F"}) EXPECT_FALSE(Router::UsesRed3Params(letter));
  EXPECT_TRUE(Router::UsesRed3Params("C"));
}

// In these rows B goes by its pass count and result: pass 1 with 0.3 shows the first reward, pass
// 2 with result 1 shows the popup even at amount 0, and pass 2 with result 0 shows nothing even at
// 0.5. The other letters go by the amount, so D with result 0 and 0.1 still gets a popup.
TEST(RewardRouting, WhatALevelPassShows) {
  using PD = Router::PassDisplay;
  struct Case {
    const char* letter;
    int totalPassCount, result;
    double amount;
    PD display;
  } cases[] = {
      {"B", 1, 1, 0.3, PD::FirstReward}, {"B", 1, 1, 0, PD::None},       {"B", 2, 1, 0, PD::RewardWindow},
      {"B", 2, 0, 0.5, PD::None},        {"C", 1, 1, 0, PD::None},       {"C", 1, 1, 0.2, PD::RewardWindow},
      {"A", 1, 1, 0.3, PD::RewardWindow}, {"D", 5, 0, 0.1, PD::RewardWindow}, {"E", 3, 1, 0, PD::None},
      {"F", 1, 1, 0.01, PD::RewardWindow},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Router::GamePassDisplay(c.letter, c.totalPassCount, c.result, c.amount), c.display)
        << c.letter << " pass " << c.totalPassCount << " result " << c.result << " amount " << c.amount;
}

TEST(RewardRouting, GuideServerAdsAndStrategyDWindowsDue) {
  for (const char* letter : {"A", "C", "E", "F"}) EXPECT_FALSE(Router::GuideOnClose(letter, 1)) << letter;
  // B guides after its first pass and not after the second, while D still guides at count 7.
  EXPECT_TRUE(Router::GuideOnClose("B", 1));
  EXPECT_FALSE(Router::GuideOnClose("B", 2));
  EXPECT_TRUE(Router::GuideOnClose("D", 7));

  EXPECT_EQ(Router::ServerAdFor(2, false), Router::ServerAd::Interstitial);
  // The second argument says whether a rewarded video is ready. Request 1 falls back to an
  // interstitial when it is not, and codes 0 and 3 show no ad even when it is.
  EXPECT_EQ(Router::ServerAdFor(1, false), Router::ServerAd::InterstitialInsteadOfVideo);
  EXPECT_EQ(Router::ServerAdFor(1, true), Router::ServerAd::RewardVideo);
  EXPECT_EQ(Router::ServerAdFor(0, true), Router::ServerAd::None);
  EXPECT_EQ(Router::ServerAdFor(3, true), Router::ServerAd::None);
  // The STREQ form compares characters; a plain EQ on C strings would compare pointers.
  EXPECT_STREQ(Router::ServerAdPosition(Router::ServerAd::InterstitialInsteadOfVideo), "GamePassServerCtrlInter");

  EXPECT_TRUE(Router::GamePassWindowsDue(15, 15));
  EXPECT_FALSE(Router::GamePassWindowsDue(14, 15));
  EXPECT_TRUE(Router::GamePassWindowsDue(30, 15));
  // An interval of 0 has to be handled apart, because taking a remainder by zero is undefined.
  // With interval 0, a count of 0 is due and a count of 3 is not; a negative interval is not due
  // either.
  EXPECT_TRUE(Router::GamePassWindowsDue(0, 0));
  EXPECT_FALSE(Router::GamePassWindowsDue(3, 0));
  EXPECT_FALSE(Router::GamePassWindowsDue(3, -2));
}

// ---- a level pass through the game's bridge, against the server ----

class HubGamePassTest : public HubFixture, public ::testing::WithParamInterface<const char*> {};

// Follows one level pass from the game's bridge to the server and back to the reward window, for
// each letter. GamePassCountChangeEvent marks the point where the reply has been handled.
TEST_P(HubGamePassTest, PassAfterConfiguredMergesReachesServerAndRewardIsRouted) {
  const std::string letter = GetParam();
  StartServer(letter);
  rp::GlobalRedPacketManager* hub = StartCore();
  ASSERT_TRUE(RunUntil([&] { return hub->isLoginSuccess && (letter == "A" || hub->isInitModels); }));
  Settle();
  // Login opens windows of its own, so the list is emptied here and the counts below belong to the
  // pass.
  windows_.opened.clear();
  int passEvents = 0;
  ScopedSubscription sub(rp::GlobalRedPacketManager::GamePassCountChangeEvent().Subscribe([&] { ++passEvents; }));

  // The bridge reads the needed merge count through this function, so the 4 returned here is what
  // triggerRedNeedCount reports.
  rp::RedPacketGameBridge bridge([] { return 4; });
  EXPECT_TRUE(bridge.isOpenRedEnvelope());
  EXPECT_EQ(bridge.triggerRedNeedCount(), 4);
  bridge.SendGamePass(4, 3);
  ASSERT_TRUE(RunUntil([&] { return passEvents == 1; }));

  std::vector<rpserver::SeenRequest> seen = server_->Seen();
  // The server also recorded the login requests, so the pass is looked up by kind and not by
  // position.
  auto pass = std::find_if(seen.begin(), seen.end(), [](const auto& s) { return s.kind == "gamepass"; });
  ASSERT_NE(pass, seen.end());
  EXPECT_NE(pass->json.find("\"maxPassId\":4"), std::string::npos) << pass->json;
  EXPECT_NE(pass->json.find("\"playerLevel\":3"), std::string::npos) << pass->json;
  EXPECT_EQ(listener_->gamePassOpen, 1);

  // The server's first pass pays a little cash.
  const std::vector<std::string> names = windows_.Names();
  std::string reward;
  if (letter == "B") reward = "Red2FirstRewardWindow";
  if (letter == "C") reward = "Red3GetRedPacketRewardWindow";
  if (letter == "D") reward = "Red4GetCashRewardWindow";
  if (letter == "A" || letter == "E" || letter == "F") reward = "Red2GetCashRewardWindow";
  // This has to stop the test when the window is absent, because the search below would then
  // return end() and dereferencing that is undefined.
  ASSERT_EQ(windows_.Count(reward), 1) << letter;
  // A reference into the opened list, valid only until the list grows. The second pass of B opens
  // another window, so its parameters are fetched afresh there.
  const std::any& params = std::find_if(windows_.opened.begin(), windows_.opened.end(),
                                        [&](const auto& e) { return e.first == reward; })->second;
  // Three parameter types are possible: the tips struct for B's first reward, the Red3 struct for
  // C and the cash struct for the rest. Picking the wrong one makes any_cast throw.
  if (letter == "B") {
    auto tips = std::any_cast<rp::Red2TipsWindowParameterBase>(params);
    EXPECT_NE(tips.desc.find("获得现金奖励<color=#E9FC44>"), std::string::npos) << tips.desc;
    EXPECT_NE(tips.desc.find("距离下次提现机会,还差<color=#E9FC44>9</color>个红包"), std::string::npos) << tips.desc;
    EXPECT_EQ(tips.btnDesc, "继续赚钱");
  } else if (letter == "C") {
    auto p = std::any_cast<rp::Red3GetRedPacketRewardParams>(params);
    EXPECT_GT(p.money, 0);
    EXPECT_EQ(p.doubleRewardType, DRT::GamePass);
    ASSERT_TRUE(p.closeAction);
  } else {
    auto p = std::any_cast<rp::Red2GetCashRewardParams>(params);
    EXPECT_GT(p.money, 0);
    EXPECT_EQ(p.doubleRewardType, DRT::GamePass);
  }
  // F opens this window in addition to its reward popup; the other letters must not open it.
  EXPECT_EQ(windows_.Count("Red6RequestRedPacketWindow"), letter == "F" ? 1 : 0);
  // Strategy A has no current account to read, so the pass count and the stored money are checked
  // for the other letters.
  if (letter != "A") {
    EXPECT_EQ(rp::GCNewLogin::Current()->totalPassCount, 1);
    EXPECT_GT(rp::CGBase::GetPlayerMoney(), 0.0f);
  }

  // Strategy B's second pass pays gold: the reward popup with the gold bonus.
  if (letter == "B") {
    // This is pass 2, the case where B shows the popup on result 1 without any cash. The reward is
    // then 200 with bonusType 1.
    bridge.SendGamePass(4, 3);
    ASSERT_TRUE(RunUntil([&] { return passEvents == 2; }));
    ASSERT_EQ(windows_.Count("Red2GetCashRewardWindow"), 1);
    auto p = std::any_cast<rp::Red2GetCashRewardParams>(windows_.opened.back().second);
    EXPECT_EQ(p.bonusType, 1);
    EXPECT_EQ(p.money, 200);
    // A lower bound, since the account may already hold gold. The next line then requires the
    // stored value to equal the account's.
    EXPECT_GE(rp::GCNewLogin::Current()->currentGold, 200);
    EXPECT_EQ(rp::CGBase::GetPlayerGold(), rp::GCNewLogin::Current()->currentGold);
  }
}

INSTANTIATE_TEST_SUITE_P(Strategies, HubGamePassTest, ::testing::Values("A", "B", "C", "D", "E", "F"));

// Unlike a failed register, a failed pass is not sent again by the hub. It shows the network tip,
// runs the caller's action once and leaves any further try to the caller.
TEST_F(HubFixture, FailedLevelPassShowsTheTipAndRunsTheCallersFailAction) {
  StartServer("B");
  rp::GlobalRedPacketManager* hub = StartCore();
  ASSERT_TRUE(RunUntil([&] { return hub->isInitModels; }));
  Settle();
  // Added after login and limited to one gamepass request; a retry would succeed and raise the
  // count to 2, so it could not go unnoticed.
  server_->AddFault({rpserver::FaultKind::Status500, "gamepass", 1});
  int failed = 0;
  hub->SendGamePass(1, 1, [&] { ++failed; });
  ASSERT_TRUE(RunUntil([&] { return failed == 1; }));
  EXPECT_EQ(tips_.back(), "网络连接失败!");
  for (int i = 0; i < 90; ++i) Frame();
  EXPECT_EQ(SeenKind("gamepass"), 1);  // no retry
}

TEST_F(HubFixture, PlayTimeLimitStopsLevelPassReports) {
  StartServer("B");
  rp::GlobalRedPacketManager* hub = StartCore();
  ASSERT_TRUE(RunUntil([&] { return hub->isInitModels; }));
  // Sets the play-time flag on the stored register reply after login. SendGamePass has to check it
  // before sending, so no request goes out and the notice window opens instead.
  rp::GCRegister::Instance()->indulgeState = true;
  hub->SendGamePass(1, 1, nullptr);
  Settle();
  EXPECT_EQ(SeenKind("gamepass"), 0);
  EXPECT_EQ(windows_.Count("RedPacketFangChenMiWindow"), 1);
}

// ---- server-requested ads ----

TEST_F(HubFixture, ServerRequestedAdsAfterTheRewardWindow) {
  StartServer("B");
  rp::GlobalRedPacketManager* hub = StartCore();
  ASSERT_TRUE(RunUntil([&] { return hub->isInitModels; }));
  Settle();

  // Three requests, two ads: 2 gives the normal interstitial, 0 gives nothing, and 1 without a
  // ready video gives an interstitial under a position name of its own.
  hub->ShowAD(2);
  hub->ShowAD(0);
  rewardReady_ = false;
  hub->ShowAD(1);
  EXPECT_EQ(listener_->interstitialPositions,
            (std::vector<std::string>{"GamePassServerCtrl", "GamePassServerCtrlInter"}));
  EXPECT_TRUE(listener_->rewardPositions.empty());

  rewardReady_ = true;
  hub->ShowAD(1);
  EXPECT_EQ(toasts_, std::vector<std::string>{"观看视频即可获得翻倍奖励"});
  ASSERT_EQ(listener_->rewardPositions, std::vector<std::string>{"GamePassServerCtrl"});
  ads::AdInfo revenue(12.5, 0.0125, "sim");
  // Closes the video by hand through the listener the hub passed in. The close leads to the
  // double-reward request, and the reward window opens once that is answered.
  listener_->lastRewardListener->onClose("code", &revenue);
  ASSERT_TRUE(RunUntil([&] { return windows_.Count("Red2GetADRewardWindow") == 1; }));
  auto p = std::any_cast<rp::Red2GetADRewardWindowParameter>(windows_.opened.back().second);
  // rfind with start 0 can match only at the beginning, so this tests for a prefix.
  EXPECT_EQ(p.desc.rfind("获得奖励 +", 0), 0u) << p.desc;
  // The last character takes three bytes in UTF-8, hence the 3; cutting off a single byte would
  // give a broken character.
  EXPECT_EQ(p.desc.substr(p.desc.size() - 3), "元");
  EXPECT_EQ(SeenKind("double/reward"), 1);
  // The view report goes out 1 s after the close.
  EXPECT_EQ(SeenKind("adcount"), 0);
  ASSERT_TRUE(RunUntil([&] { return SeenKind("adcount") == 1; }, 30, 0.1));
}

TEST_F(HubFixture, RewardedVideoFacadeRefusesWhileTheServerSendsAnAdTip) {
  StartOffline("B");
  // No register reply arrives offline, so one is put in place by hand to carry the tip.
  rp::GCRegister::Instance() = std::make_shared<rp::GCRegister>();
  rp::GCRegister::Instance()->adTips = "今日视频已达上限";
  auto listener = std::make_shared<ads::AdShowListener>();
  // A tip text that is not empty blocks the video before the listener's ad code is reached: the
  // call returns false, no position is recorded and the tip is shown.
  EXPECT_FALSE(rp::RedPacketGlobalConfig::ShowRewardAD("Any", listener, true, true));
  EXPECT_TRUE(listener_->rewardPositions.empty());
  EXPECT_EQ(std::any_cast<rp::Red2TipsWindowParameterBase>(windows_.opened.back().second).desc, "今日视频已达上限");
}

// ---- image interstitial ----

class ImageInterstitialTest : public HubFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(ImageInterstitialTest, WithdrawalWindowShowsOneOnlyAfterTheInterval) {
  const std::string letter = GetParam();
  // The interval is set before the hub starts. The frames below then count towards 40 seconds.
  listener_->config.showImageCPInterval = 40;
  StartOffline(letter);
  // 30 s pass here and 3 s more after the window opens, so at 33 s the interval of 40 has not been
  // reached and nothing may show.
  for (int i = 0; i < 30; ++i) Frame(1.0);
  windows_.Open("Red2WithdrawWindow", std::any());
  for (int i = 0; i < 60; ++i) Frame(0.05);
  EXPECT_TRUE(imageShown_.empty());
  // Brings the total to 44 s, past the interval. The time alone shows nothing; it takes one of the
  // right windows to open.
  for (int i = 0; i < 11; ++i) Frame(1.0);
  windows_.Open("Red2TipsWindow", std::any());  // not one of the windows that show it
  for (int i = 0; i < 60; ++i) Frame(0.05);
  EXPECT_TRUE(imageShown_.empty());
  windows_.Open("Red2WithdrawWindow", std::any());
  // 0.4 s is just short of the delay after opening and the next 0.2 s goes past it, so the image
  // has to appear between the two checks. Under F it does not appear at all.
  Frame(0.4);
  EXPECT_TRUE(imageShown_.empty());  // 0.5 s later
  Frame(0.2);
  if (letter == "F") {
    EXPECT_TRUE(imageShown_.empty());
  } else {
    EXPECT_EQ(imageShown_, std::vector<std::string>{"RedPacketImageInter"});
  }
}

INSTANTIATE_TEST_SUITE_P(Strategies, ImageInterstitialTest, ::testing::Values("B", "D", "F"));

// Checks two rules of the timer: time spent under another interstitial does not count, and a due
// image that is not loaded keeps its elapsed time for the next window.
TEST_F(HubFixture, ImageInterstitialTimerStopsWhileAnInterstitialShowsAndWaitsForFill) {
  listener_->config.showImageCPInterval = 10;
  rp::GlobalRedPacketManager* hub = StartOffline("B");
  showingInterstitial_ = true;
  for (int i = 0; i < 20; ++i) Frame(1.0);
  // 20 s of frames leave the counter near zero while the interstitial is up; without the pause it
  // would already be past the interval of 10.
  EXPECT_LT(hub->imageInterstitial.showCPImageCount, 0.5f);
  showingInterstitial_ = false;
  imageReady_ = false;
  for (int i = 0; i < 11; ++i) Frame(1.0);
  windows_.Open("Red2TaskWindow", std::any());
  for (int i = 0; i < 40; ++i) Frame(0.05);
  EXPECT_TRUE(imageShown_.empty());
  EXPECT_GE(hub->imageInterstitial.showCPImageCount, 10.0f);  // not reset: the next window tries again
  imageReady_ = true;
  windows_.Open("Red2SignWindow", std::any());
  for (int i = 0; i < 40; ++i) Frame(0.05);
  EXPECT_EQ(imageShown_.size(), 1u);
  // Showing the image resets the counter. About 1.5 s of the last 2 s come after the 0.5 s delay,
  // so it must be below 3.
  EXPECT_LT(hub->imageInterstitial.showCPImageCount, 3.0f);
}

// ---- tasks and badges ----

TEST_F(HubFixture, DailyTaskRepliesReachTheOneHandlerAndSetTheBadges) {
  StartServer("B");
  rp::GlobalRedPacketManager* hub = StartCore();
  ASSERT_TRUE(RunUntil([&] { return hub->isInitModels; }));
  Settle();
  std::vector<int> refreshed;
  ScopedSubscription sub(rp::GlobalRedPacketManager::TaskTemplateRefresh().Subscribe([&](int type) { refreshed.push_back(type); }));
  hub->RequestEveryDayTaskInfo();
  hub->RequestEveryDayTaskInfo();  // while the first is out
  hub->RequestAchieveInfo();
  Settle();
  // The event carries the list type: the two daily requests give type 1 twice, and the achievement
  // request gives type 2 once. A request sent while another is out is therefore answered too.
  EXPECT_EQ(std::count(refreshed.begin(), refreshed.end(), 1), 2);
  EXPECT_EQ(std::count(refreshed.begin(), refreshed.end(), 2), 1);
  EXPECT_EQ(rp::ReplyDispatcher::Instance().HandlerCount("quvi.cashRedPacket.GCRed2Task"), 3u);
  // A new account of the local server has one claimable row in each list.
  EXPECT_EQ(badges_["task2"], 1);
  EXPECT_EQ(badges_["task1"], 1);
  EXPECT_EQ(badges_["AllTask"], 1 + 1 + badges_["taskMoment"]);
}

TEST_F(HubFixture, MomentSignBadgeFollowsTheLocalHour) {
  StartOffline("B");
  rp::GlobalRedPacketManager* hub = rp::GlobalRedPacketManager::Instance();
  auto account = std::make_shared<rp::GCNewLogin>();
  // The account's own red points are the base of the AllTask badge; an open moment row is added on
  // top, so the badge is 2 or 3 here.
  account->redPoint = 2;
  account->momentSignList = "[1]";
  hub->gcNewLogin = account;
  // The rows open at 8, 14 and 20. Only the latest row reached counts: at 9 that is row 1, already
  // signed, so 0; at 19 it is row 2, so 1; at 23 rows 2 and 3 have both been reached, yet the
  // count stays 1.
  rp::GCRed2Task::MomentSignTemplates = {{0.2, 1, 8}, {0.2, 2, 14}, {0.2, 3, 20}};
  struct Case {
    int hour;
    int open;
  } cases[] = {{7, 0}, {9, 0} /* row 1 is signed */, {14, 1}, {19, 1}, {23, 1}};
  for (const Case& c : cases) {
    // 2026-01-01 local midnight plus the hour (the clock is UTC+8).
    clock_.SetNowMs(1767225600000LL - 8 * 3600000LL + c.hour * 3600000LL);
    hub->RefreshMomentSignRedPoint();
    EXPECT_EQ(hub->momentCanSignCount, c.open) << c.hour;
    EXPECT_EQ(badges_["taskMoment"], c.open) << c.hour;
    EXPECT_EQ(badges_["AllTask"], 2 + c.open) << c.hour;
  }
  // The last case ran at hour 23, so the row kept for signing has to be the one that opened at 20.
  EXPECT_EQ(hub->canSignTemplate->id, 3);
}

// ---- analytics gateway ----

TEST_F(HubFixture, AnalyticsGatewayDefaultsByStrategy) {
  StartOffline("B");
  rp::GlobalRedPacketManager* hub = rp::GlobalRedPacketManager::Instance();
  // The money is written with two decimals, so 1.5 is expected as 1.50, while the gold stays a
  // whole number.
  rp::CGBase::SetPlayerMoney(1.5f);
  rp::CGBase::SetPlayerGold(300);
  struct Case {
    const char* letter;
    bool haveGold;
    bool account;
    rp::RedPacketHubServices::Params expected;
  } cases[] = {
      {"B", true, false, {{"PlayerMoney", "1.50"}, {"PlayerStrategy", "B"}, {"PlayerGold", "300"}}},
      {"B", false, false, {{"PlayerMoney", "1.50"}, {"PlayerStrategy", "B"}}},
      {"D", true, false, {{"PlayerMoney", "1.50"}, {"PlayerStrategy", "D"}}},
      {"F", true, true, {{"PlayerTicket", "1234"}, {"PlayerStrategy", "F"}}},
      {"F", true, false, {}},
  };
  // Gold is sent for B when red2_HaveGold is set, and not for D even when it is. F sends tickets
  // from the account in place of money, and without an account it sends no parameters at all.
  for (const Case& c : cases) {
    rp::CGBase::UserStrategy(c.letter);
    listener_->config.red2_HaveGold = c.haveGold;
    // Dropped in each round so that the account of the F row does not leak into the row after it.
    hub->gcNewLogin.reset();
    if (c.account) {
      hub->gcNewLogin = std::make_shared<rp::GCNewLogin>();
      hub->gcNewLogin->currentTicket = 1234;
    }
    events_.clear();
    hub->DataTracking("Red2WithdrawWindowOpen");
    ASSERT_EQ(events_.size(), 1u);
    EXPECT_EQ(events_[0].first, "Red2WithdrawWindowOpen");
    EXPECT_EQ(events_[0].second, c.expected) << c.letter;
  }
  const rp::RedPacketHubServices::Params given{{"k", "v"}};
  events_.clear();
  // Parameters given by the caller replace the defaults entirely; nothing is merged in.
  hub->DataTracking("X", &given);
  EXPECT_EQ(events_[0].second, given);
}

// ---- strategy D after-pass windows ----

TEST_F(HubFixture, StrategyDWelfareWindowAutoOpensAtMostOnceADayAndStampsTheTime) {
  StartOffline("D");
  rp::GlobalRedPacketManager* hub = rp::GlobalRedPacketManager::Instance();
  hub->gcNewLogin = std::make_shared<rp::GCNewLogin>();
  // 15 passes today is a count at which the windows are due; 14 below is not, and 30 is again.
  hub->gcNewLogin->todayPassCount = 15;
  badges_["Red4FuLi"] = 1;
  badges_["AllTask"] = 1;
  // No stamp exists yet, so the first check must treat the welfare window as not opened today.
  EXPECT_FALSE(rp::RedPacketPrefs::HasKey("lastAutoOpenFuliWindowTime"));

  hub->CheckGamePassOpenWindow();
  Frame(0.4);
  EXPECT_EQ(windows_.Count("Red4FuLiWindow"), 0);  // 0.5 s later
  Frame(0.2);
  EXPECT_EQ(windows_.Count("Red4FuLiWindow"), 1);
  // The stamp is local time as text, written when the window opens; later checks use it to tell
  // whether the day has changed.
  EXPECT_EQ(rp::RedPacketPrefs::GetString("lastAutoOpenFuliWindowTime"),
            rp::RedPacketLocalTime::Format(clock_.LocalNowMs()));

  // Later that day: the welfare window is stamped, so the task window comes instead.
  clock_.AdvanceSeconds(3600);
  hub->CheckGamePassOpenWindow();
  Frame(0.6);
  EXPECT_EQ(windows_.Count("Red4FuLiWindow"), 1);
  EXPECT_EQ(windows_.Count("Red4SmallTaskWindow"), 1);

  // The 14th pass of a day opens nothing; a day later the welfare window again.
  hub->gcNewLogin->todayPassCount = 14;
  hub->CheckGamePassOpenWindow();
  Frame(0.6);
  // Still the two windows from before, one welfare and one task, so the 14th pass added none.
  EXPECT_EQ(windows_.opened.size(), 2u);
  hub->gcNewLogin->todayPassCount = 30;
  clock_.AdvanceSeconds(86400);
  hub->CheckGamePassOpenWindow();
  Frame(0.6);
  EXPECT_EQ(windows_.Count("Red4FuLiWindow"), 2);
}

// Format and Parse work on milliseconds that are already local and apply no time zone of their
// own. 1767289445000 is 63845 s after the midnight above, which is 17:44:05 that day, so the round
// trip also covers hours, minutes and seconds.
TEST(RedPacketLocalTimeText, RoundTripsAndRejectsMalformedText) {
  EXPECT_EQ(rp::RedPacketLocalTime::Format(0), "1970-01-01 00:00:00");
  EXPECT_EQ(rp::RedPacketLocalTime::Format(1767225600000LL), "2026-01-01 00:00:00");
  EXPECT_EQ(rp::RedPacketLocalTime::Parse("2026-01-01 00:00:00"), 1767225600000LL);
  EXPECT_EQ(rp::RedPacketLocalTime::Parse(rp::RedPacketLocalTime::Format(1767289445000LL)), 1767289445000LL);
  // Covers empty text, words, month 13 and a trailing character. The error value is INT64_MIN
  // because 0 is a valid time, the start of 1970.
  for (const char* bad : {"", "yesterday", "2026-13-01 00:00:00", "2026-01-01 00:00:00x"})
    EXPECT_EQ(rp::RedPacketLocalTime::Parse(bad), INT64_MIN) << bad;
}

}  // namespace
}  // namespace hub_test
