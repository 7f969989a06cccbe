#pragma once
// A headless UI scene with the window manager, the red-packet windows served
// through RedPacketWindowManager, a fake game listener (no server address, so
// no hub starts) and an installed account.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "framework/FrameworkTestEnv.h"
#include "framework/ui/GameUIManager.h"
#include "framework/ui/ResourcesMgr.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/UITestSupport.h"
#include "redpacket/common/RedPacketWindowManager.h"
#include "redpacket/core/CGBase.h"
#include "redpacket/core/GCNewLogin.h"
#include "redpacket/core/HubFixture.h"
#include "redpacket/core/RedPacketGlobalConfig.h"
#include "redpacket/core/RedPacketServerFixture.h"
#include "redpacket/core/RedPacketWindows.h"

namespace red2_test {

namespace rp = quvi::cashRedPacket;

// The hub's fake game listener, also counting the hooks the popups call.
class Red2Listener : public hub_test::FakeListener {
 public:
  int gamePassClick = 0, goalTipsClose = 0;
  void OnGamePassClick() override { ++gamePassClick; }
  void OnGoalTipsWindowCLose() override { ++goalTipsClose; }
};

class Red2WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    redpacket_test::ResetRedPacketState();
    rp::RedPacketGlobalConfig::ResetForTest();
    rp::RedPacketWindows::Install(&rp::RedPacketWindowManager::Instance());
    manager = framework::GameUIManager::GetInstance();
    framework::ResourcesMgr::GetInstance()->SetLoadExtraPath("UI/");
    listener = std::make_shared<Red2Listener>();
    listener->config.isOpenRedEnvelope = true;
    listener->config.maxSignDay = 30;
    rp::RedPacketGlobalConfig::InitConfig(listener);  // no address: the listener only
    rp::CGBase::UserStrategy("B");
    account = std::make_shared<rp::GCNewLogin>();
    account->cumulateClock = 3;
    account->perClockNeedPass = 5;
    account->todayPassCount = 2;
    account->currentMoney = 1.5;
    account->needPassForExchangeCash = 5;
    account->exchangeTimeCashPassNum = 20;
    rp::GCNewLogin::SetCurrent(account);
  }
  void TearDown() override {
    framework::GameUIManager::DestroyInstance();
    framework::ResourcesMgr::DestroyInstance();
    rp::RedPacketGlobalConfig::ResetForTest();
    redpacket_test::ResetRedPacketState();
  }

  // Draws a frame and keeps the picture for a look (build/screens/<name>.png).
  void Shot(const std::string& name) {
    ui.Frames(20);
    const auto dir = std::filesystem::path(TEST_BINARY_DIR) / "screens";
    std::filesystem::create_directories(dir);
    ui.Save((dir / (name + ".png")).string());
  }

  engine::testing::UIScene ui;
  testenv::LogCapture log;
  framework::GameUIManager* manager = nullptr;
  std::shared_ptr<Red2Listener> listener;
  std::shared_ptr<rp::GCNewLogin> account;
};

}  // namespace red2_test
