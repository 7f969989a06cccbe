/*
 * Registers a splash state listener with the Android application object through a static Java
 * call. Start does the work, and registered_ stops a second registration after a successful one.
 */
#include <memory>

#include "ads/ReenterAd.h"

#include "ads/AdEnvironment.h"
#include "framework/thread/MainThreadDispatcher.h"
#include "platform/android/AndroidJavaClass.h"
#include "platform/android/AndroidJavaException.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace ads {

ReenterAd& ReenterAd::Instance() { return *framework::SingletonComponent<ReenterAd>::Instance(); }

void ReenterAd::ResetInstanceForTest() {
  // Instance would create the object if there were none, so existence is checked first.
  if (IsInstantiated()) engine::DestroyImmediate(framework::SingletonComponent<ReenterAd>::Instance()->gameObject());
  ResetInstanceForTests();
}

void ReenterAd::SetStateListener(std::shared_ptr<SplashApplicationStateListener> listener) {
  stateListener = std::move(listener);
}

void ReenterAd::Start() {
  if (registered_) return;
  // Make sure the main-thread dispatcher exists, made here on the main thread,
  // before the first notice from another thread needs it.
  framework::MainThreadDispatcher::Instance();
  AdEnvironment::Current().PostToMainThread([] {});
  // A listener set before Start is kept; one set after a successful registration is stored here
  // but not passed to Java.
  if (!stateListener) stateListener = std::make_shared<SplashApplicationStateListener>();
  try {
    engine::AndroidJavaClass("cn.quvi.game.android.MyApplication").CallStatic<void>("setStateListener", stateListener);
    // Reached only when the Java call did not throw, so after a failure another Start tries again.
    registered_ = true;
  } catch (const engine::AndroidJavaException& e) {
    engine::Debug::LogError(std::string("ReenterAd: cannot register the foreground listener: ") + e.what());
  }
}

}  // namespace ads
