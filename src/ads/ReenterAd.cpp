#include <memory>

#include "ads/ReenterAd.h"

#include "ads/AdEnvironment.h"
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
  AdEnvironment& env = AdEnvironment::Current();
  env.PostToMainThread([] {});
  if (!stateListener) stateListener = std::make_shared<SplashApplicationStateListener>();
  try {
    engine::AndroidJavaClass("cn.quvi.game.android.MyApplication").CallStatic<void>("setStateListener", stateListener);
    registered_ = true;
  } catch (const engine::AndroidJavaException& e) {
    engine::Debug::LogError(std::string("ReenterAd: cannot register the foreground listener: ") + e.what());
  }
}

}  // namespace ads
