/*
 * Prepares everything a strategy C wheel reads before it can open: the hub, the register reply,
 * the server tables and the account. SetUp builds on the strategy B scene, then overrides the
 * strategy and installs the wiring. Tests change the account, open a window, deliver a reply and
 * move time with Seconds, which steps the wall clock and the frame loop together. TearDown undoes
 * this layer before the base's.
 */
#pragma once
// Strategy C's windows in the headless UI scene: the strategy-B window scene
// with held requests, plus a logged-in hub, the register reply offering both
// wheels, the server tables of the wheels and an account that can play them.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/TestClock.h"
#include "redpacket/common/Red2GamesFixture.h"
#include "redpacket/core/CGRegister.h"
#include "redpacket/core/GCInitModel.h"
#include "redpacket/core/GlobalRedPacketManager.h"
#include "redpacket/core/RedPacketHubHooks.h"
#include "redpacket/core/RedPacketSoundManager.h"
#include "redpacket/variants/Red3ImageTipManager.h"
#include "redpacket/variants/Red3Wiring.h"

namespace red3_test {

using namespace red2_test;

class Red3Test : public Red2GamesTest {
 protected:
  void SetUp() override {
    Red2GamesTest::SetUp();
    rp::CGBase::UserStrategy("C");
    hub = rp::GlobalRedPacketManager::Init();
    hub->isLoginSuccess = true;
    hub->isInitModels = true;
    // The hub and the test share one account, so what a wheel stores from a reply can be read back
    // through account.
    hub->gcNewLogin = account;
    rp::RedPacketHubHooks& hooks = rp::RedPacketHubHooks::Instance();
    hooks.serverUrl = [] { return std::string("http://127.0.0.1:9"); };
    hooks.showTip = [this](const std::string& text) { tips.push_back(text); };
    rp::Red3Wiring::Install();
    rp::Red3ImageTipManager::ResetForTests();
    // Empties the list of played sounds, from which the wheel tests count ticks.
    rp::RedPacketSoundManager::ResetForTests();

    reg = std::make_shared<rp::GCRegister>();
    reg->userType = "C";
    reg->subModuleList = std::vector<std::string>{"red88", "red100"};
    // The account's playerLevel is set to 6 below, above both unlock levels.
    reg->unlockSingleDraw.aDrawUnlockLevel = 5;
    reg->unlockSingleDraw.bDrawUnlockLevel = 3;
    rp::GCRegister::Instance() = reg;

    tables = std::make_shared<rp::GCInitModel>();
    tables->constants.emplace();
    tables->constants->maxSingle88DrawCount = 30;
    tables->constants->maxSingle100DrawCount = 20;
    tables->constants->maxDownRedCount = 40;
    tables->constants->maxCapsuleCount = 5;
    tables->singleADraw.emplace();
    tables->singleBDraw.emplace();
    // Areas follow the row index, so a test can work out the cell: 104 is row 3 of the first
    // table, 204 row 3 of the second. Row 0 and row 3 carry the odd bonus types that the tests
    // look for.
    for (int i = 0; i < 10; ++i) {
      rp::SingleDraw88Template a;
      a.areaId = 101 + i;
      a.bonusType = i == 0 ? 2 : 1;
      a.bonusNum = 0.1 * (i + 1);
      a.desc = "奖" + std::to_string(i);
      tables->singleADraw->push_back(a);
      rp::SingleDraw100Template b;
      b.areaId = 201 + i;
      b.bonusType = i == 3 ? 103 : 4;
      b.bonusNum = 2;
      b.desc = "星" + std::to_string(i);
      tables->singleBDraw->push_back(b);
    }
    rp::GCInitModel::gcInitModel(tables);

    account->playerLevel = 6;
    account->totalPassCount = 5;
    account->singleADrawRemainTime = 3600;
    account->singleBDrawRemainTime = 3600;
    account->singleASurplusCount = 0;
    account->singleBSurplusCount = 0;
  }
  void TearDown() override {
    // The hub goes before the base tears down the scene; it is null if SetUp stopped early.
    if (hub) engine::DestroyImmediate(hub->gameObject());
    rp::Red3ImageTipManager::ResetForTests();
    Red2GamesTest::TearDown();
  }
  // Game time in steps of 1/20 s, the wall clock moving along.
  void Seconds(double s) {
    // The small tolerance keeps rounding in the repeated 0.05 from adding an extra step; a length
    // between steps is rounded up.
    for (double t = 0; t < s - 1e-9; t += 0.05) {
      clock.AdvanceMs(50);
      engine::FrameLoop::Step(0.05);
    }
  }
  // Draws 20 frames, the wall clock moving along, and keeps the picture (build/screens/<name>.png).
  void Shot(const std::string& name) {
    // Taking a picture also moves the clock by 20 * 17 = 340 ms, which counts when it is done
    // mid-spin.
    for (int i = 0; i < 20; ++i) {
      clock.AdvanceMs(17);
      ui.Frame();
    }
    const auto dir = std::filesystem::path(TEST_BINARY_DIR) / "screens";
    std::filesystem::create_directories(dir);
    ui.Save((dir / (name + ".png")).string());
  }
  bool OpenWindow(const std::string& name) { return rp::RedPacketWindows::Current().Open(name, std::any()); }

  engine::TestClock clock;
  rp::GlobalRedPacketManager* hub = nullptr;
  std::shared_ptr<rp::GCRegister> reg;
  std::shared_ptr<rp::GCInitModel> tables;
  std::vector<std::string> tips;
};

}  // namespace red3_test
