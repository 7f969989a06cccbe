// Strategy F end to end against the local red-packet server: the login opens
// the head-up window with its entries, a level pass opens the video gate and
// adds a bubble, and the watched video pays tickets into the result window.
#include <gtest/gtest.h>

#include "framework/ui/GameUIManager.h"
#include "framework/ui/ResourcesMgr.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UITestSupport.h"
#include "redpacket/common/RedPacketWindowManager.h"
#include "redpacket/core/CGBase.h"
#include "redpacket/core/GCNewLogin.h"
#include "redpacket/core/HubFixture.h"
#include "redpacket/variants/Red6AutoWindow.h"
#include "redpacket/variants/Red6BubblePlane.h"
#include "redpacket/variants/Red6HubWiring.h"
#include "redpacket/variants/Red6ReceiveRedPacketWindow.h"
#include "redpacket/variants/Red6ReceiveRedPacketWindowCtrl.h"
#include "redpacket/variants/Red6RequestRedPacketWindow.h"
#include "redpacket/variants/Red6RequestRedPacketWindowCtrl.h"
#include "redpacket/variants/Red6PiggyBankIcon.h"
#include "redpacket/variants/Red6SignIcon.h"
#include "redpacket/variants/Red6WheelWindow.h"
#include "redpacket/variants/Red6WheelWindowCtrl.h"
#include "redpacket/core/CGRed6RequestRed.h"

namespace {

namespace rp = quvi::cashRedPacket;

// Runs the real window manager and hub wiring where the other strategy-F tests use recorded
// windows and direct hooks, so results come from server replies and have to be waited for.
class Red6HubLoginTest : public hub_test::HubFixture {
 protected:
  void SetUp() override {
    HubFixture::SetUp();
    // Directs the window seam to the real manager, so Current() opens actual windows from here on.
    rp::RedPacketWindows::Install(&rp::RedPacketWindowManager::Instance());
    framework::ResourcesMgr::GetInstance()->SetLoadExtraPath("UI/");
    // Wired before the test calls StartCore, so the later parts are in place when the login is
    // handled.
    rp::Red6HubWiring::Install();
  }
  void TearDown() override {
    // Windows go first, then their resources, then the hub, so no window outlives the hub it may
    // read. The hub is absent when a test stopped before StartCore.
    framework::GameUIManager::DestroyInstance();
    framework::ResourcesMgr::DestroyInstance();
    if (auto* hub = rp::GlobalRedPacketManager::Instance()) engine::DestroyImmediate(hub->gameObject());
    HubFixture::TearDown();
  }
  engine::testing::UIScene ui;
};

TEST_F(Red6HubLoginTest, LoginLevelPassGateAndTicketsAgainstTheServer) {
  // The server has to listen before the core starts. The letter goes in here only; the test never
  // sets it on CGBase itself, which makes the later check meaningful.
  StartServer("F");
  rp::GlobalRedPacketManager* hub = StartCore();
  ASSERT_NE(hub, nullptr);
  hub->Show();
  // Login and tables are separate conditions, and the entries on the head-up window depend on
  // both.
  ASSERT_TRUE(RunUntil([&] { return hub->isLoginSuccess && hub->isInitModels; }));
  Settle();
  ASSERT_EQ(rp::CGBase::UserStrategy(), "F");
  auto* ui = framework::GameUIManager::GetInstance();
  auto* hud = ui->GetUI<rp::Red6AutoWindow>();
  ASSERT_NE(hud, nullptr);
  // Passing true also finds inactive objects, so a hidden icon fails the visibility check below
  // rather than looking as if it were missing.
  auto* sign = hud->panelRoot()->GetComponentInChildren<rp::Red6SignIcon>(true);
  ASSERT_NE(sign, nullptr);
  EXPECT_TRUE(sign->gameObject()->activeInHierarchy());
  ASSERT_TRUE(rp::Red6BubblePlane::instance);
  // Bubble 0 is taken away first. With all bubbles shown, a level pass would have nothing to bring
  // back and the check below would prove nothing.
  rp::Red6BubblePlane::instance->CloseBubble(0);

  hub->SendGamePass(1, 1, nullptr);
  ASSERT_TRUE(RunUntil([&] { return ui->GetUI("Red6RequestRedPacketWindow") != nullptr; }));
  EXPECT_TRUE(rp::Red6BubblePlane::GetBubbleShowState(0));  // the pass brought the bubble back
  auto* gate = ui->GetUI<rp::Red6RequestRedPacketWindow>();
  ASSERT_NE(gate, nullptr);
  EXPECT_EQ(gate->ctrl->title->text(), "过关红包");

  // The server picks the prize, so the test compares the change in the total with the text instead
  // of expecting a fixed number.
  const int ticketsBefore = rp::GCNewLogin::Current()->currentTicket;
  gate->ctrl->getBtn->Press();
  ASSERT_TRUE(listener_->lastRewardListener);
  ads::AdInfo ad(20, 0.02, "sim");
  // The test plays the part of the ad network here: the ticket request starts with this callback.
  listener_->lastRewardListener->onClose("code", &ad);
  ASSERT_TRUE(RunUntil([&] { return ui->GetUI("Red6ReceiveRedPacketWindow") != nullptr; }));
  Settle();
  // One watched video must reach the server as one request.
  EXPECT_EQ(SeenKind("requestred"), 1);
  auto* result = ui->GetUI<rp::Red6ReceiveRedPacketWindow>();
  const int won = rp::GCNewLogin::Current()->currentTicket - ticketsBefore;
  EXPECT_GT(won, 0);
  EXPECT_EQ(result->ctrl->rewardDesc->text(), "红包券x" + std::to_string(won));
  // The saved extra tickets reached the piggy bank's tip through the core's event.
  auto* pig = hud->panelRoot()->GetComponentInChildren<rp::Red6PiggyBankIcon>(true);
  ASSERT_NE(pig, nullptr);
  EXPECT_EQ(pig->tipsText->text(), rp::GCNewLogin::Current()->GetShowExtraTicket());
  // Rules out a match in which both sides are merely the initial zero.
  EXPECT_NE(pig->tipsText->text(), "0");
}

TEST_F(Red6HubLoginTest, AWheelSpinUsesOneTurnOnTheServer) {
  StartServer("F");
  rp::GlobalRedPacketManager* hub = StartCore();
  hub->Show();
  ASSERT_TRUE(RunUntil([&] { return hub->isLoginSuccess && hub->isInitModels; }));
  Settle();
  auto* ui = framework::GameUIManager::GetInstance();
  const int turns = rp::GCNewLogin::Current()->surplusTurntableNum;
  // A precondition: without a turn left, the spin below could not start.
  ASSERT_GT(turns, 0);
  rp::RedPacketWindows::Current().Open("Red6WheelWindow", std::any());
  auto* wheel = ui->GetUI<rp::Red6WheelWindow>();
  ASSERT_NE(wheel, nullptr);
  wheel->ctrl->startBtn->Press();
  ads::AdInfo ad(20, 0.01, "sim");
  listener_->lastRewardListener->onClose("code", &ad);
  // The wheel starts turning after the reply, so the turn count and the reward level can be read
  // once isStart is true.
  ASSERT_TRUE(RunUntil([&] { return wheel->isStart; }));
  EXPECT_EQ(rp::GCNewLogin::Current()->surplusTurntableNum, turns - 1);
  const int level = wheel->gcBase->rewardLevel;
  EXPECT_GE(level, 1);
  EXPECT_LE(level, 3);
  // lastResult is an index into levelSave. The slot where the wheel stops has to carry the level
  // the server paid.
  EXPECT_EQ(rp::Red6WheelWindow::levelSave[size_t(wheel->lastResult)], level);
  // The result appears after the wheel has run out. The wheel window is gone by then, so the wheel
  // pointer must not be used past this line.
  ASSERT_TRUE(RunUntil([&] { return ui->GetUI("Red6ReceiveRedPacketWindow") != nullptr; }, 100, 0.1));
  EXPECT_EQ(ui->GetUI("Red6WheelWindow"), nullptr);
}

}  // namespace
