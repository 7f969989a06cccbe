#include <memory>

#include "ads/ReenterAd.h"

#include "ads/AdEnvironment.h"
#include "framework/thread/MainThreadDispatcher.h"
#include "platform/android/AndroidJavaClass.h"
#include "platform/android/AndroidJavaException.h"
#include "platform/core/Log.h"

namespace ads {

namespace {
std::unique_ptr<ReenterAd>& ReenterAdSlot() {
  static std::unique_ptr<ReenterAd> slot;
  return slot;
}
}  // namespace

ReenterAd& ReenterAd::Instance() {
  auto& slot = ReenterAdSlot();
  if (!slot) {
    engine::Debug::Log("Create singleton object: ReenterAd");
    slot.reset(new ReenterAd());
  }
  return *slot;
}

void ReenterAd::ResetInstanceForTest() { ReenterAdSlot().reset(); }

void ReenterAd::SetStateListener(std::shared_ptr<SplashApplicationStateListener> listener) {
  stateListener = std::move(listener);
  Start();
}

void ReenterAd::Start() {
  if (registered_) return;
  // Make sure the main-thread dispatcher exists, made here on the main thread,
  // before the first notice from another thread needs it.
  framework::MainThreadDispatcher::Instance();
  AdEnvironment::Current().PostToMainThread([] {});
  if (!stateListener) stateListener = std::make_shared<SplashApplicationStateListener>();
  try {
    engine::AndroidJavaClass("cn.quvi.game.android.MyApplication").CallStatic<void>("setStateListener", stateListener);
    registered_ = true;
  } catch (const engine::AndroidJavaException& e) {
    engine::Debug::LogError(std::string("ReenterAd: cannot register the foreground listener: ") + e.what());
  }
}

}  // namespace ads
