// The player account: parsing, stored balances and events, list texts, the
// strategy-dependent money views and the badge refreshes.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "RedPacketServerFixture.h"
#include "redpacket/core/GCNewLogin.h"

namespace {

namespace rp = quvi::cashRedPacket;

class Account : public ::testing::Test {
 protected:
  // The state is reset before the hooks are set, so they start from a known base. Badges and
  // events land in the maps below, where a test can read them by name.
  void SetUp() override {
    redpacket_test::ResetRedPacketState();
    rp::RedPacketHubHooks& hooks = rp::RedPacketHubHooks::Instance();
    hooks.setNumberBadge = [this](const std::string& kind, int n) { badges[kind] = n; };
    // Looks for the key first: a badge that was not set reads as 0 and no entry is created for it.
    hooks.getNumberBadge = [this](const std::string& kind) { return badges.count(kind) ? badges[kind] : 0; };
    hooks.setTextBadge = [this](const std::string& kind, const std::string& text) { texts[kind] = text; };
    hooks.raiseEvent = [this](const std::string& name) { ++events[name]; };
    account = std::make_shared<rp::GCNewLogin>();
    rp::GCNewLogin::SetCurrent(account);
  }
  // The hooks hold this fixture's address in a singleton, so the reset comes before the maps are
  // destroyed.
  void TearDown() override { redpacket_test::ResetRedPacketState(); }

  std::shared_ptr<rp::GCNewLogin> account;
  std::map<std::string, int> badges;
  std::map<std::string, std::string> texts;
  std::map<std::string, int> events;
};

TEST_F(Account, ParsesTheServersAccountTextAndRejectsWhatIsNotOne) {
  auto parsed = rp::GCNewLogin::FromText(
      R"({"id":100001,"currentMoney":0.3,"currentGold":1099511627776,"token":"t","cashChanceData":{"startTime":5,"surplusTime":60,"count":1.5},"unknownKey":1})");
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->id, 100001);
  EXPECT_EQ(parsed->currentGold, int64_t(1) << 40);
  ASSERT_TRUE(parsed->cashChanceData);
  EXPECT_EQ(parsed->cashChanceData->surplusTime, 60);
  // Three ways to get a null account: a field of the wrong type, valid JSON that is not an object,
  // and text that does not parse.
  EXPECT_FALSE(rp::GCNewLogin::FromText(R"({"id":"not a number"})"));
  EXPECT_FALSE(rp::GCNewLogin::FromText("[1,2]"));
  EXPECT_FALSE(rp::GCNewLogin::FromText("{broken"));
}

TEST_F(Account, MoneySetterStoresPerPlayerAndRaisesItsEventOnlyWhenAsked) {
  int raised = 0;
  auto sub = rp::GCNewLogin::currMoneyChange().Subscribe([&] { ++raised; });
  float listener = -1;
  // Starts from -1, so a hook that was not called would show. The lambda refers to this local and
  // is meant for this test alone.
  rp::RedPacketHubHooks::Instance().onMoneyChange = [&](float m) { listener = m; };
  // Set before the first store, because the player id becomes the front of the preference key,
  // "5PlayerMoney".
  rp::CGBase::UserId(5);
  // With false the subscribers stay quiet, but the balance is still stored and the listener hook
  // still told.
  account->SetCurrentMoney(2.5, false);
  EXPECT_EQ(raised, 0);
  EXPECT_EQ(listener, 2.5f);
  EXPECT_EQ(engine::PlayerPrefs::GetFloat("5PlayerMoney"), 2.5f);
  account->SetCurrentMoney(3.0, true);
  EXPECT_EQ(raised, 1);
  sub->Release();

  int goldRaised = 0;
  auto goldSub = rp::GCNewLogin::currGoldChange().Subscribe([&] { ++goldRaised; });
  // 3 times 2 to the power 33 has all its low 32 bits zero, so a store that cut the value to an
  // int would read back 0.
  account->SetCurrentGold(int64_t(3) << 33, true);
  EXPECT_EQ(rp::CGBase::GetPlayerGold(), int64_t(3) << 33);
  EXPECT_EQ(goldRaised, 1);
  goldSub->Release();
}

TEST_F(Account, StrategyFShowsTicketsAsMoneyWithThreeDecimals) {
  // 12340 tickets at 10000 to the yuan are 1.234. The account also holds 8.0 in money, so
  // switching the strategy shows which of the two is read.
  account->currentTicket = 12340;
  account->currentMoney = 8.0;
  rp::CGBase::UserStrategy("F");
  EXPECT_FLOAT_EQ(account->CurrentMoney(), 1.234f);
  EXPECT_EQ(account->GetCurrentMoney(), "1.234");
  rp::CGBase::UserStrategy("B");
  EXPECT_FLOAT_EQ(account->CurrentMoney(), 8.0f);
  EXPECT_EQ(account->GetCurrentMoney(), "8.00");
}

TEST_F(Account, TodaysClockCountFollowsTheConditionType) {
  account->todayAdCount = 4;
  account->todayPassCount = 9;
  // Type 2 counts videos watched today and type 1 counts passes; the two counters differ so that a
  // mix-up shows.
  account->cashConditionType = 2;
  EXPECT_EQ(account->GetTodayClockCount(), 4);
  account->cashConditionType = 1;
  EXPECT_EQ(account->GetTodayClockCount(), 9);
}

TEST_F(Account, ListTextsAreParsedAtEveryQueryAndEmptyOrBadTextGivesNothing) {
  // On a new account the list texts are empty, and the queries answer false, an empty list, null
  // or 0.
  EXPECT_FALSE(account->checkCashIdList(1));
  EXPECT_TRUE(account->haveMomentList().empty());
  EXPECT_FALSE(account->CountdownTimeRedList());
  EXPECT_FALSE(account->DownTimeRed());
  EXPECT_EQ(account->GetCashModelRemainCount(0), 0);

  // The fields are assigned directly, with no setter to rebuild anything, and the queries still
  // see the new ids.
  account->cashedIdList = "[1,3]";
  account->clockedCashIdList = "[2]";
  account->receiveClockIdList = "[4]";
  account->momentSignList = "[8,14]";
  EXPECT_TRUE(account->checkCashIdList(3));
  EXPECT_FALSE(account->checkCashIdList(2));
  EXPECT_TRUE(account->checkClockCashIdList(2));
  EXPECT_TRUE(account->checkDakaIdHaveExist(4));
  EXPECT_TRUE(account->isMomentHaveSign(14));

  // Id 1 was in the list a moment ago, so false also proves that no earlier parse is kept.
  account->cashedIdList = "not json";
  EXPECT_FALSE(account->checkCashIdList(1));
  account->countdownTimeRedList = R"([{"startTime":1,"surplusTime":30,"id":2}])";
  ASSERT_TRUE(account->CountdownTimeRedList());
  EXPECT_EQ((*account->CountdownTimeRedList())[0].id, 2);
}

TEST_F(Account, RefreshingAMissingTierKeepsTheListAndStillAnnouncesIt) {
  account->cashModelList = R"([{"id":0,"num":1},{"id":1,"num":2}])";
  // Sets the remaining count of tier 1 from 2 to 0 and writes the list text back.
  account->RefreshCashListItem(1, 0);
  EXPECT_EQ(account->GetCashModelRemainCount(1), 0);
  EXPECT_EQ(events["CashNumChange"], 1);
  // Id 9 is not in the list: it is not added and the text stays as it was, but the event is raised
  // a second time.
  account->RefreshCashListItem(9, 5);
  EXPECT_EQ(account->cashModelList, R"([{"id":0,"num":1},{"id":1,"num":0}])");
  EXPECT_EQ(events["CashNumChange"], 2);
}

TEST_F(Account, StrategyDSignBadgesKeepTheTenDayBadgeWhileTheWheelIsDue) {
  // Both signs are done for today, so by themselves they would leave no badge. The wheel, due
  // after ten signs, keeps the ten-day badge at 1, and the total is 1 + 0.
  account->tenDaysHadSign = true;
  account->sevenDaysHadSign = true;
  account->cumulateSignCount = 10;
  account->canUseTenSignTurntable = true;
  account->RefreshRed4SignRedPoint();
  EXPECT_EQ(badges["Red4TenSign"], 1);
  EXPECT_EQ(badges["Red4SevenSign"], 0);
  EXPECT_EQ(badges["Red4Sign"], 1);
  // The setter refreshes the badges itself: the seven-day sign is open again, and the total
  // becomes 1 + 1.
  account->SetSevenDaySignState(false);
  EXPECT_EQ(badges["Red4Sign"], 2);
}

TEST_F(Account, ClockInTextBadgeShowsProgressDoneOrClaimable) {
  // Empty tables mean no clock-in reward can be claimed, so the badge shows the packet progress, 3
  // of 5, and then done.
  rp::GCInitModel::gcInitModel(std::make_shared<rp::GCInitModel>());
  account->todayRedCount = 3;
  account->perClockNeedPass = 5;
  account->RefreshDakaHongRedPoint();
  EXPECT_EQ(texts["Red6Daka"], "3/5");
  account->SetTodayRedCount(5);
  EXPECT_EQ(texts["Red6Daka"], "已完成");

  auto tables = std::make_shared<rp::GCInitModel>();
  // The second number is the days needed: 2 for the first reward, 4 for the second.
  tables->clockInPage = std::vector<rp::FClockInPageTemplate>{{1, 2, 100}, {2, 4, 200}};
  rp::GCInitModel::gcInitModel(tables);
  // Two days reach the first reward, and a claimable reward takes precedence over the done text.
  account->SetCumulateClockInCount(2);
  EXPECT_EQ(texts["Red6Daka"], "可领取");
  // Claiming id 1 leaves nothing to collect, so the text returns to done. The second reward is
  // still in progress at 2 of 4 days.
  account->SetReceiveClockIdList("[1]");
  EXPECT_EQ(texts["Red6Daka"], "已完成");
  EXPECT_EQ((*tables->clockInPage)[0].State(), rp::TaskStateEnum::Finish);
  EXPECT_EQ((*tables->clockInPage)[1].State(), rp::TaskStateEnum::Ing);
}

TEST_F(Account, TaskBadgeAddsTheStoredMomentCount) {
  // The moment count lives behind the badge hook and not in the account: 3 passed in plus 2 read
  // back gives 5.
  badges["taskMoment"] = 2;
  account->SetRedPoint(3);
  EXPECT_EQ(badges["AllTask"], 5);
}

}  // namespace
