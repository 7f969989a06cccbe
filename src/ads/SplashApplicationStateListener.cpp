#include "ads/SplashApplicationStateListener.h"

#include "ads/AdEnvironment.h"
#include "ads/AdManager.h"
#include "platform/core/Log.h"

namespace ads {

void SplashApplicationStateListener::onForeground() {
  engine::Debug::Log("SplashApplicationStateListener onForeground");
  AdEnvironment::Current().PostToMainThread([this] { ReenterAd(); });
}

void SplashApplicationStateListener::ReenterAd() { AdManager::Instance().showSplash(); }

}  // namespace ads
