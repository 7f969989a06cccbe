/*
 * Gives each strategy-F window test a known starting state and turns hub and ad calls into
 * counters and lists it can read. SetUp builds the base scene, sets the letter, clears static
 * state and then installs lambdas that capture the fixture. Tests drive the scene with LogIn and
 * CloseVideo and read the recorded members afterwards. The two recorder structs subscribe to an
 * event on construction and release it on destruction.
 */
#pragma once
// The strategy-F window scene: the held transport and recorded windows of the
// strategy-B fixture, the letter F, the core's window, event and badge hooks
// routed as the hub routes them, ads recorded, the clock pinned and the
// player logged in for the entry icons.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/TestClock.h"
#include "redpacket/common/Red2GamesFixture.h"
#include "redpacket/core/CGRed6RequestRed.h"
#include "redpacket/core/GlobalRedPacketManager.h"
#include "redpacket/core/Red2RedPoint.h"
#include "redpacket/core/RedDotRedPoint.h"
#include "redpacket/core/RedPacketFEvent.h"
#include "redpacket/core/RedPacketRedMoveManager.h"
#include "redpacket/core/RedPacketWidgetEnv.h"
#include "redpacket/variants/Red6Ads.h"

namespace red6_test {

namespace rp = quvi::cashRedPacket;

class Red6Test : public red2_test::Red2GamesTest {
 protected:
  void SetUp() override {
    Red2GamesTest::SetUp();
    rp::CGBase::UserStrategy("F");
    rp::Red2RedPoint::ClearForTests();
    rp::RedDotRedPoint::ClearForTests();
    rp::Red2RedPoint::InstallHubHooks();
    rp::RedPacketHubHooks& hooks = rp::RedPacketHubHooks::Instance();
    hooks.openWindow = [](const std::string& c, const std::any& p) { rp::RedPacketWindows::Current().Open(c, p); };
    hooks.closeWindow = [](const std::string& c) { rp::RedPacketWindows::Current().Close(c); };
    hooks.raiseEvent = [](const std::string& e) { rp::RedPacketFEvent::Raise(e); };
    // Forwards one event name and drops all others silently. The payload must hold a bool, or
    // any_cast throws.
    hooks.raiseEventWith = [](const std::string& e, const std::any& a) {
      if (e == "GamePassRedPacketLongStateChange") rp::RedPacketFEvent::GamePassRedPacketLongStateChange().BroadCastEvent(std::any_cast<bool>(a));
    };
    hooks.showTip = [this](const std::string& t) { tips.push_back(t); };

    rp::Red6Ads& ads = rp::Red6Ads::Instance();
    ads.showBanner = [this] { ++banners; };
    ads.hideBanner = [this] { ++bannerHides; };
    // Keeps the position alone; the rect and the canvas are ignored.
    ads.showNative = [this](engine::RectTransform*, const std::string& position, engine::Canvas*) {
      natives.push_back(position);
    };
    ads.hideNative = [this] { ++nativeHides; };
    // Read at the time of the call, so a test can flip imageReady halfway through.
    ads.canShowImageInterstitial = [this] { return imageReady; };
    ads.showImageInterstitial = [this](const std::string& position) { images.push_back(position); };

    rp::RedPacketWidgetEnv& env = rp::RedPacketWidgetEnv::Instance();
    env.hubExists = [] { return true; };
    env.isLoginSuccess = [this] { return loggedIn; };
    env.tablesArrived = [this] { return loggedIn; };
    // The explicit reference return hands out the fixture's own event. A deduced return type would
    // be a value, not the event LogIn raises.
    env.loginDataEvent = [this]() -> framework::FEvent<>& { return loginEvent; };
    rp::RedPacketRedMoveManager::ClearTargetsForTests();
    // Both are static and outlive a test. Clearing them lets a later check on Last prove that this
    // test sent the request.
    rp::CGRed6RequestRed::Last.reset();
    rp::GCRed6RequestRed::Instance.reset();
  }
  // The ad and widget hooks are reset after the base teardown, so code run by it still finds them.
  // They capture this and must not outlive the fixture.
  void TearDown() override {
    Red2GamesTest::TearDown();
    rp::Red6Ads::Reset();
    rp::RedPacketWidgetEnv::Reset();
    rp::Red2RedPoint::ClearForTests();
    rp::RedDotRedPoint::ClearForTests();
    rp::RedPacketRedMoveManager::ClearTargetsForTests();
    rp::CGRed6RequestRed::Last.reset();
    rp::GCRed6RequestRed::Instance.reset();
  }

  void LogIn() {
    // Set before the event, because handlers ask isLoginSuccess while it is being raised. Calling
    // LogIn again acts as a relogin.
    loggedIn = true;
    loginEvent.BroadCastEvent();
  }
  // The close callback of the last rewarded video asked for.
  void CloseVideo(const ads::AdInfo* ad) {
    // A failed assertion leaves this helper only, not the test that called it. The ad may be null.
    ASSERT_TRUE(listener->lastRewardListener);
    listener->lastRewardListener->onClose("code", ad);
  }
  framework::WindowBase* Window(const std::string& c) { return manager->GetUI(c); }

  engine::TestClock clock;
  framework::FEvent<> loginEvent;
  bool loggedIn = false, imageReady = true;
  int banners = 0, bannerHides = 0, nativeHides = 0;
  std::vector<std::string> natives, images, tips;
};

// Counts the raises of an event for the length of a test.
struct EventCount {
  // The handler holds this, so the struct must stay in place: the unique_ptr rules out copying and
  // the declared destructor rules out an implicit move.
  explicit EventCount(framework::FEvent<>& e) : handle(e.Subscribe(framework::FEventHandler<>(this, [this] { ++count; }))) {}
  ~EventCount() { handle->Release(); }
  int count = 0;
  std::unique_ptr<framework::IRelease> handle;
};

// Records the values of the kept-level-packet event.
struct LongStateRecord {
  LongStateRecord()
      : handle(rp::RedPacketFEvent::GamePassRedPacketLongStateChange().Subscribe(
            framework::FEventHandler<bool>(this, [this](const bool& v) { values.push_back(v); }))) {}
  ~LongStateRecord() { handle->Release(); }
  std::vector<bool> values;
  std::unique_ptr<framework::IRelease> handle;
};

}  // namespace red6_test
