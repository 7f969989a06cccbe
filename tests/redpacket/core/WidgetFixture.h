/*
 * Puts the widgets' shared static state back to its defaults before and after each test and gives
 * the test a scene to draw in. A derived fixture's constructor runs after the scene exists and the
 * reset is done, so it can create widgets at once. Run then advances the scene frame by frame.
 */
#pragma once
// A UI scene with the red-packet widget state reset around each test.
#include <gtest/gtest.h>
#include <cstdlib>
#include <memory>
#include <string>
#include "RedPacketServerFixture.h"
#include "platform/core/Settings.h"
#include "platform/core/TestClock.h"
#include "platform/ui/UITestSupport.h"
#include "redpacket/core/ListPool.h"
#include "redpacket/core/Red2RedPoint.h"
#include "redpacket/core/RedDotRedPoint.h"
#include "redpacket/core/RedPacketRedMoveManager.h"
#include "redpacket/core/RedPacketSoundManager.h"
#include "redpacket/core/RedPacketWidgetEnv.h"

namespace redpacket_test {

inline void ResetWidgetState() {
  ResetRedPacketState();
  engine::Settings::ClearOverrides();
  quvi::cashRedPacket::RedPacketWidgetEnv::Reset();
  quvi::cashRedPacket::Red2RedPoint::ClearForTests();
  quvi::cashRedPacket::RedDotRedPoint::ClearForTests();
  quvi::cashRedPacket::ListPool::Instance().ClearForTests();
  quvi::cashRedPacket::RedPacketSoundManager::ResetForTests();
  quvi::cashRedPacket::RedPacketRedMoveManager::ClearTargetsForTests();
}

class WidgetTest : public ::testing::Test {
 protected:
  WidgetTest() { ResetWidgetState(); }
  ~WidgetTest() override {
    // The scene goes first, so its widgets are destroyed while the state they use is still in
    // place, and the reset then clears whatever their teardown left.
    ui_.reset();
    ResetWidgetState();
  }
  engine::testing::UIScene& ui() { return *ui_; }
  // Frames of 1/60 s until `seconds` have passed.
  void Run(double seconds) { ui_->Frames(static_cast<int>(seconds * 60 + 0.5)); }
  // Writes the last frame when RP_SCREENSHOT_DIR names a folder.
  void Screenshot(const std::string& name) {
    if (const char* dir = std::getenv("RP_SCREENSHOT_DIR")) ui_->Save(std::string(dir) + "/" + name + ".png");
  }

  // Declared before the scene, so it is created earlier and destroyed later.
  engine::TestClock clock_;
  std::unique_ptr<engine::testing::UIScene> ui_ = std::make_unique<engine::testing::UIScene>();
};

}  // namespace redpacket_test
