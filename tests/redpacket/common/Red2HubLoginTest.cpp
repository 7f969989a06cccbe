// The hub's strategy-B login against the local red-packet server opens the
// real head-up window through the window manager.
#include <gtest/gtest.h>

#include "framework/ui/GameUIManager.h"
#include "framework/ui/ResourcesMgr.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UITestSupport.h"
#include "redpacket/common/Red2AutoWindow.h"
#include "redpacket/common/Red2AutoWindowCtrl.h"
#include "redpacket/common/Red2CashProgressPlane.h"
#include "redpacket/common/RedPacketWindowManager.h"
#include "redpacket/core/CGBase.h"
#include "redpacket/core/HubFixture.h"

namespace {

namespace rp = quvi::cashRedPacket;

// Boots the red-packet hub against a local server playing strategy B and checks what the login
// leaves on screen. SetUp registers the window manager as the opener of red-packet windows before
// the core starts, so that the login can bring up the real window. The test waits for login and
// models, compares the plane's text with the account, then presses the level-pass button and
// counts the reports.
class Red2HubLoginTest : public hub_test::HubFixture {
 protected:
  void SetUp() override {
    HubFixture::SetUp();
    rp::RedPacketWindows::Install(&rp::RedPacketWindowManager::Instance());
    framework::ResourcesMgr::GetInstance()->SetLoadExtraPath("UI/");
  }
  // The UI manager and its resources go first, then the hub's object if one was created, and the
  // base fixture last.
  void TearDown() override {
    framework::GameUIManager::DestroyInstance();
    framework::ResourcesMgr::DestroyInstance();
    if (auto* hub = rp::GlobalRedPacketManager::Instance()) engine::DestroyImmediate(hub->gameObject());
    HubFixture::TearDown();
  }
  engine::testing::UIScene ui;
};

TEST_F(Red2HubLoginTest, StrategyBLoginOpensTheHeadUpWindowWithItsCashProgress) {
  StartServer("B");
  rp::GlobalRedPacketManager* hub = StartCore();
  ASSERT_NE(hub, nullptr);
  hub->Show();
  ASSERT_TRUE(RunUntil([&] { return hub->isLoginSuccess && hub->isInitModels; }));
  Settle();
  ASSERT_EQ(rp::CGBase::UserStrategy(), "B");

  auto* window = framework::GameUIManager::GetInstance()->GetUI<rp::Red2AutoWindow>();
  ASSERT_NE(window, nullptr);
  ASSERT_NE(window->ctrl, nullptr);
  auto* plane = window->panelRoot()->GetComponentInChildren<rp::Red2CashProgressPlane>(true);
  ASSERT_NE(plane, nullptr);
  EXPECT_TRUE(plane->gameObject()->activeSelf());
  auto account = rp::GCNewLogin::Current();
  ASSERT_NE(account, nullptr);
  EXPECT_EQ(plane->cashProgressDesc->text(),
            "距离下次提现机会,还差" + std::to_string(account->needPassForExchangeCash) + "个红包");

  // The level-pass button reports the next pass to the server.
  const int before = SeenKind("gamepass");
  // The starting count is not fixed by the test, so only the difference is checked: from 5, two
  // presses must leave 7 and send two reports.
  const int pass = rp::CGBase::UserMaxPassNum();
  window->ctrl->gamePassBtn->Press();
  window->ctrl->gamePassBtn->Press();
  Settle();
  EXPECT_EQ(rp::CGBase::UserMaxPassNum(), pass + 2);
  EXPECT_EQ(SeenKind("gamepass"), before + 2);
}

}  // namespace
