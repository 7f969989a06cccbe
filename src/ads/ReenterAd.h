#pragma once
#include "framework/singleton/SingletonComponent.h"
#include <memory>

#include "ads/SplashApplicationStateListener.h"

namespace ads {

// Registers the splash listener with the Android application, so a splash ad
// is shown when the player comes back to the app.
class ReenterAd : public framework::SingletonComponent<ReenterAd> {
 public:
  // The singleton, on a persistent scene object named "ReenterAd" made on first use.
  static ReenterAd& Instance();
  // Destroys the singleton's object so the next Instance starts afresh (tests).
  static void ResetInstanceForTest();

  void Init() {}
  const std::shared_ptr<SplashApplicationStateListener>& StateListener() const { return stateListener; }
  void SetStateListener(std::shared_ptr<SplashApplicationStateListener> listener);

  // Start of the component: make sure the main-thread queue exists, create a
  // listener when none was set, and register it (once per run).
  void Start() override;
  bool Registered() const { return registered_; }

 private:
  std::shared_ptr<SplashApplicationStateListener> stateListener;
  bool registered_ = false;
};

}  // namespace ads
