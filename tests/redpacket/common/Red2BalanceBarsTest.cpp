// The money and gold bars: the first value jumps, later ones count over
// 1.5 s; tickets for strategy F; the cash hint; the landing point of the
// flying coins; the way to the withdrawal window.
#include <gtest/gtest.h>

#include "platform/assets/Instantiate.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "redpacket/common/Red2CashTopPlane.h"
#include "redpacket/common/Red2GoldTopPlane.h"
#include "redpacket/common/Red2WindowFixture.h"
#include "redpacket/core/RedPacketFEvent.h"
#include "redpacket/core/RedPacketRedMoveManager.h"
#include "redpacket/core/RedPacketWidgetEnv.h"

using namespace red2_test;

namespace {

// Replaces the widget environment with callbacks into the fixture, so a test decides when the
// player counts as logged in and can read back the tracked events.
class Red2BarsTest : public Red2WindowTest {
 protected:
  void SetUp() override {
    Red2WindowTest::SetUp();
    rp::RedPacketWidgetEnv& env = rp::RedPacketWidgetEnv::Instance();
    env.hubExists = [] { return true; };
    // The callbacks read loggedIn at call time, so one flag switches both login and tables. They
    // hold this, which is why TearDown resets the environment before the fixture goes away.
    env.isLoginSuccess = [this] { return loggedIn; };
    env.tablesArrived = [this] { return loggedIn; };
    env.trackEvent = [this](const std::string& name) { tracked.push_back(name); };
    // The targets are static and would otherwise carry over from one test to the next.
    rp::RedPacketRedMoveManager::ClearTargetsForTests();
  }
  void TearDown() override {
    rp::RedPacketWidgetEnv::Reset();
    rp::RedPacketRedMoveManager::ClearTargetsForTests();
    Red2WindowTest::TearDown();
  }
  // Puts the prefab under the scene's root and returns its bar, or null when the prefab does not
  // load or has no such component.
  template <class Bar>
  Bar* Make(const char* prefab) {
    engine::Ref<engine::GameObject> root = engine::Instantiate(prefab, ui.root());
    return root ? root->GetComponent<Bar>() : nullptr;
  }
  void Login() {
    // The flag has to be set before the event, since a handler that asks the environment must
    // already see the login.
    loggedIn = true;
    rp::RedPacketWidgetEnv::Instance().loginDataEvent().BroadCastEvent();
  }
  static void Seconds(double s) {
    // Steps of 0.25 s are exact in binary, so 0.75 takes three steps and 1.5 takes six. Other
    // lengths round up: 0.3 would run 0.5 s.
    for (double t = 0; t < s - 1e-9; t += 0.25) engine::FrameLoop::Step(0.25);
  }
  bool loggedIn = false;
  std::vector<std::string> tracked;
};

TEST_F(Red2BarsTest, MoneyBarShowsNothingBeforeLoginThenJumpsThenCountsInOneAndAHalfSeconds) {
  account->SetCurrentMoney(1.0, false);
  auto* bar = Make<rp::Red2CashTopPlane>("Prefabs/Red2CashTopPlane");
  ASSERT_NE(bar, nullptr);
  EXPECT_FALSE(bar->mainBtn->gameObject()->activeSelf());
  Login();
  ASSERT_TRUE(bar->mainBtn->gameObject()->activeSelf());
  EXPECT_TRUE(bar->bg->activeSelf());
  EXPECT_EQ(bar->moneyText->text(), "1.00元");

  // The count is linear from 1.00 to 2.50, so halfway through its 1.5 s the text reads 1.75.
  account->SetCurrentMoney(2.5, true);
  Seconds(0.75);
  EXPECT_EQ(bar->moneyText->text(), "1.75元");
  EXPECT_TRUE(bar->isStartRefreshMoneyAnim);
  Seconds(0.75);
  EXPECT_EQ(bar->moneyText->text(), "2.50元");
  EXPECT_FALSE(bar->isStartRefreshMoneyAnim);
  Shot("Red2CashTopPlane");
}

TEST_F(Red2BarsTest, StrategyFMoneyBarShowsTicketsInYuanAndIgnoresMoney) {
  rp::CGBase::UserStrategy("F");
  // 10000 tickets make one yuan, shown with three decimals; 12340 below gives 1.234.
  account->currentTicket = 10000;
  auto* bar = Make<rp::Red2CashTopPlane>("Prefabs/Red2CashTopPlane");
  ASSERT_NE(bar, nullptr);
  Login();
  EXPECT_EQ(bar->moneyText->text(), "1.000元");
  account->SetCurrentMoney(5, true);
  // Longer than a full count, so a bar that wrongly followed the money would have reached 5 by
  // now.
  Seconds(2);
  EXPECT_EQ(bar->moneyText->text(), "1.000元");
  account->currentTicket = 12340;
  // Assigning the field raises nothing, so the event is sent by hand to start the count.
  rp::RedPacketFEvent::CurrTicketChange().BroadCastEvent();
  Seconds(1.5);
  EXPECT_EQ(bar->moneyText->text(), "1.234元");
}

TEST_F(Red2BarsTest, GoldBarCountsAnyChangeInOneAndAHalfSeconds) {
  account->SetCurrentGold(100, false);
  auto* bar = Make<rp::Red2GoldTopPlane>("Prefabs/Red2GoldTopPlane");
  ASSERT_NE(bar, nullptr);
  Login();
  ASSERT_TRUE(bar->mainBtn->gameObject()->activeSelf());
  EXPECT_EQ(bar->goldText->text(), "100");
  // Steps of +30, +1 and -31, each from where the last one ended: the duration depends neither on
  // the size nor on the direction of the change. At 1.25 s the count still runs, and the last 0.25
  // s ends it.
  for (int64_t target : {130, 131, 100}) {
    SCOPED_TRACE(target);
    account->SetCurrentGold(target, true);
    Seconds(1.25);
    EXPECT_TRUE(bar->isStartRefreshMoneyAnim);
    Seconds(0.25);
    EXPECT_EQ(bar->goldText->text(), std::to_string(target));
    EXPECT_FALSE(bar->isStartRefreshMoneyAnim);
  }
}

TEST_F(Red2BarsTest, GoldBarFollowsTheAccountWhenTheStoredGoldIsStale) {
  account->currentGold = 1000;  // as installed from the register reply: nothing stored
  // The account and the stored value disagree on purpose: a bar reading the stored gold would show
  // 0.
  rp::CGBase::SetPlayerGold(0);
  auto* bar = Make<rp::Red2GoldTopPlane>("Prefabs/Red2GoldTopPlane");
  ASSERT_NE(bar, nullptr);
  Login();
  EXPECT_EQ(bar->goldText->text(), "1000");
}

TEST_F(Red2BarsTest, GoldBarOnlyWhereGoldExists) {
  rp::CGBase::UserStrategy("C");
  auto* bar = Make<rp::Red2GoldTopPlane>("Prefabs/Red2GoldTopPlane");
  ASSERT_NE(bar, nullptr);
  Login();
  // The whole bar object goes inactive here, not just its button, and the login does not bring it
  // back.
  EXPECT_FALSE(bar->gameObject()->activeSelf());
}

// The rule is a static function, so this test needs no scene. The rows vary one condition at a
// time: "B" fails on the letter alone, and the last row fails on the show flag alone.
TEST(Red2CashTopPlane, CashHintOnlyForStrategiesCAndDWithAText) {
  struct Case {
    bool show;
    const char* letter;
    const char* text;
    bool shown;
  } cases[] = {{true, "B", "可立即提现", false}, {true, "C", "可立即提现", true}, {true, "D", "x", true},
               {true, "C", "", false},         {false, "C", "可立即提现", false}};
  for (const Case& c : cases)
    EXPECT_EQ(rp::Red2CashTopPlane::ShowsCashTips(c.show, c.letter, c.text), c.shown) << c.letter << c.text;
}

TEST_F(Red2BarsTest, VisibleBarsAreTheCoinsTargetAndTheirClickOpensTheWithdrawal) {
  auto* first = Make<rp::Red2CashTopPlane>("Prefabs/Red2CashTopPlane");
  auto* second = Make<rp::Red2CashTopPlane>("Prefabs/Red2CashTopPlane");
  ASSERT_TRUE(first && second);
  // Both bars are listed before any login, so the list follows the bar's own object being active
  // and not its button, which is still hidden. The newest bar stands at the back and is the one
  // the coins fly to.
  ASSERT_EQ(rp::Red2CashTopPlane::InstanceList().size(), 2u);
  EXPECT_EQ(rp::Red2CashTopPlane::InstanceList().back().get(), second);
  EXPECT_EQ(rp::RedPacketRedMoveManager::LastTarget(rp::RedPacketMoveTarget::MoneyBar), second->transform());
  // A hidden bar is no longer aimed at.
  second->gameObject()->SetActive(false);
  EXPECT_EQ(rp::Red2CashTopPlane::InstanceList().size(), 1u);
  EXPECT_EQ(rp::RedPacketRedMoveManager::LastTarget(rp::RedPacketMoveTarget::MoneyBar), first->transform());

  Login();
  first->mainBtn->Press();
  EXPECT_EQ(tracked, std::vector<std::string>{"quvi.cashRedPacket.Red2CashTopPlaneMainBtnClick"});
  EXPECT_NE(manager->GetUI("Red2WithdrawWindow"), nullptr);
  // Destroyed bars leave the list and stop listening.
  const size_t handlers = rp::GCNewLogin::currMoneyChange().HandlerCount();
  // Destroys at once, so the list and the handler count can be checked without running a frame.
  engine::DestroyImmediate(first->gameObject());
  // The login brought the hidden bar back; only it is left.
  ASSERT_EQ(rp::Red2CashTopPlane::InstanceList().size(), 1u);
  EXPECT_EQ(rp::Red2CashTopPlane::InstanceList().front().get(), second);
  EXPECT_EQ(rp::GCNewLogin::currMoneyChange().HandlerCount(), handlers - 1);
}

}  // namespace
