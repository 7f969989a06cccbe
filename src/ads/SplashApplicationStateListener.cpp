/*
 * Turns Android's onForeground call into a request for a splash ad, posted to the main thread;
 * ReenterAd makes the same request directly.
 */
#include "ads/SplashApplicationStateListener.h"

#include "ads/AdEnvironment.h"
#include "ads/AdManager.h"
#include "platform/core/Log.h"

namespace ads {

SplashApplicationStateListener::SplashApplicationStateListener()
    : AndroidJavaProxy("cn.quvi.game.android.ApplicationStateListener") {
  Handle("onForeground", [this](const engine::AndroidArgs&) {
    onForeground();
    return engine::AndroidValue();
  });
}

void SplashApplicationStateListener::onForeground() {
  engine::Debug::Log("SplashApplicationStateListener onForeground");
  // The lambda captures nothing, so the queued call does not need this listener to stay alive.
  AdEnvironment::Shared()->PostToMainThread([] { AdManager::Instance().showSplash(); });
}

void SplashApplicationStateListener::ReenterAd() { AdManager::Instance().showSplash(); }

}  // namespace ads
