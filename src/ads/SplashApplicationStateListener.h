#pragma once
#include "platform/android/AndroidJavaProxy.h"

namespace ads {

// The app's implementation of the Android interface
// "cn.quvi.game.android.ApplicationStateListener". The foreground notice
// arrives on an Android thread, so all it does there is queue the splash on the
// main thread.
class SplashApplicationStateListener : public engine::AndroidJavaProxy {
 public:
  SplashApplicationStateListener();
  // Any thread.
  void onForeground();
  // Main thread: asks the gateway for a splash (shown at most every 3 minutes).
  void ReenterAd();
};

}  // namespace ads
