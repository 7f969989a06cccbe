#include <memory>

#include "ads/ReenterAd.h"

#include "ads/AdEnvironment.h"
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
  registered_ = env.RegisterForegroundListener(stateListener);
  if (!registered_) engine::Debug::LogError("ReenterAd: the application refused the foreground listener");
}

}  // namespace ads
