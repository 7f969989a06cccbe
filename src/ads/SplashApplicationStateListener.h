#pragma once

namespace ads {

// Foreground listener of the Android application: the notice arrives on an
// Android thread, so all it does there is queue the splash on the main thread.
class SplashApplicationStateListener {
 public:
  virtual ~SplashApplicationStateListener() = default;
  // Any thread.
  void onForeground();
  // Main thread: asks the gateway for a splash (shown at most every 3 minutes).
  void ReenterAd();
};

}  // namespace ads
