/*
 * Builds the scene strategy D's window tests run in and takes it down again. SetUp starts from the
 * common window scene, puts a fake ad environment and network under a fresh AdManager, then
 * selects strategy D and swaps in the recording HTTP. A test presses buttons, ends the video with
 * WatchVideo, replies to or fails the recorded requests, and passes time with Seconds. Much of
 * this state sits in singletons and static lists that outlive a test, so TearDown resets it.
 */
#pragma once
// The red-packet window scene of strategy D, with a scripted ad network so
// the gateway's banner, native and interstitial answers are the test's, and
// the requests the windows send recorded (no server answers them).
#include <gtest/gtest.h>

#include "ads/AdAdapterRegistry.h"
#include "ads/AdEnvironment.h"
#include "ads/AdManager.h"
#include "ads/FakeAdAdapter.h"
#include "ads/FakeAdEnvironment.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/GameObject.h"
#include "redpacket/common/Red2RequestRecorder.h"
#include "redpacket/common/Red2TaskRewardRouter.h"
#include "redpacket/common/Red2WindowFixture.h"
#include "redpacket/core/CGRed2Task.h"
#include "redpacket/core/CGRegister.h"
#include "redpacket/core/GCInitModel.h"
#include "redpacket/core/Red2RedPoint.h"
#include "redpacket/core/RedPacketHubServices.h"

namespace red4_test {

namespace rp = quvi::cashRedPacket;

class Red4WindowTest : public red2_test::Red2WindowTest {
 protected:
  void SetUp() override {
    Red2WindowTest::SetUp();
    env = std::make_shared<ads::test::FakeAdEnvironment>();
    ads::AdEnvironment::Install(env);
    net = ads::test::RegisterFake("AAdAdapter");
    // Dropped after the fakes are in place, so that the new instance initialises against them.
    ads::AdManager::ResetInstanceForTest();
    ads::AdManager::Instance().InitAd({ads::test::Config("a")}, nullptr);
    rp::CGBase::UserStrategy("D");
    http = red2_test::InstallRecordingHttp();
    rp::Red2TaskRewardRouter::Reset();
    rp::Red2RedPoint::ClearForTests();
    rp::GCRed2Task::TaskTemplates.clear();
    rp::GCRed2Task::AchieveTemplates.clear();
  }
  void TearDown() override {
    rp::RedPacketHubServices::Instance().nativeToast = nullptr;
    Red2WindowTest::TearDown();
    rp::GCRed2Task::TaskTemplates.clear();
    rp::GCRed2Task::AchieveTemplates.clear();
    rp::GCInitModel::Reset();
    rp::GCRegister::Instance().reset();
    rp::Red2TaskRewardRouter::Reset();
    ads::AdManager::ResetInstanceForTest();
    ads::AdAdapterRegistry::ResetOverrides();
    ads::AdEnvironment::Install(nullptr);
  }

  // Runs the last rewarded video to its close.
  void WatchVideo() {
    // A failed ASSERT leaves only this helper; the calling test carries on.
    ASSERT_TRUE(listener->lastRewardListener);
    listener->lastRewardListener->onClose("code", nullptr);
  }
  void Seconds(double s) {
    // Moves in quarter-second frames and rounds up: 2.25 takes nine steps, 0.3 takes two. The
    // small margin keeps rounding from adding one.
    for (double t = 0; t < s - 1e-9; t += 0.25) engine::FrameLoop::Step(0.25);
  }
  static bool Shown(engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
  static bool Shown(engine::GameObject* g) { return g && g->activeInHierarchy(); }
  template <class T>
  static bool Shown(const engine::Ref<T>& r) { return Shown(r.get()); }

  std::shared_ptr<ads::test::FakeAdEnvironment> env;
  std::shared_ptr<ads::test::FakeNetwork> net;
  std::shared_ptr<red2_test::RecordingHttp> http;
};

}  // namespace red4_test
