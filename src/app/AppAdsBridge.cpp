/*
 * Forwards the game's ad requests to two singletons: rewarded and interstitial videos go through
 * ads::PuzzleADManager, while native ads, the banner, preloading and ad start-up go straight to
 * ads::AdManager. The bridge holds no state of its own, so whether a native ad is showing is asked
 * of AdManager each time.
 */
#include "app/AppAdsBridge.h"

#include <string>

#include "ads/AdConfigJson.h"
#include "ads/AdManager.h"
#include "ads/PuzzleADManager.h"
#include "game/GameConfig.h"
#include "platform/core/Log.h"

namespace app {
// The app wiring installs its reward-shown hook and tip count on PuzzleADManager, so a rewarded
// video requested from AdManager directly would bypass both.
bool AppAdsBridge::ShowRewardVideo(std::string_view position, std::function<void()> onClose,
                                   std::function<void()> onEndedWithoutClose) {
  return ads::PuzzleADManager::Instance().ShowRewardVideo(std::string(position), std::move(onClose),
                                                          std::move(onEndedWithoutClose), true);
}

bool AppAdsBridge::ShowInterstitialVideo(std::string_view position) {
  return ads::PuzzleADManager::Instance().ShowInterstitialVideo(std::string(position), nullptr);
}

bool AppAdsBridge::isShowingNative() const { return ads::AdManager::Instance().IsShowingNative(); }

void AppAdsBridge::showNative(std::string_view position, float screenX, float screenY, float rectHeight,
                              float scaleFactor) {
  ads::NativePlacement placement;
  placement.screenX = screenX;
  placement.screenY = screenY;
  placement.rectHeight = rectHeight;
  placement.scaleFactor = scaleFactor;
  ads::AdManager::Instance().showNative(placement, 0, 0, std::string(position));
}

void AppAdsBridge::hideNative() { ads::AdManager::Instance().hideNative(); }

void AppAdsBridge::InitAd(const game::GameConfig& config) {
  // The configuration's records in the gateway's own form.
  std::vector<ads::AdConfig> list;
  // Each record is converted by way of its JSON text. One that fails is logged and left out, so
  // three records with a bad second give a list of two, still in configuration order.
  for (const framework::AdConfig& c : config.adConfigs) {
    std::string error;
    if (auto converted = ads::AdConfigFromJson(engine::ToJsonText(c), &error)) list.push_back(*converted);
    else engine::Debug::LogError("ad source " + c.adID.value_or("?") + " skipped: " + error);
  }
  // The loader keeps every configuration it delivered for the whole run.
  ads::AdManager::Instance().InitAd(list, &config);
}

void AppAdsBridge::showBannerAd() { ads::AdManager::Instance().showBannerAd(); }

void AppAdsBridge::preloadAd() { ads::AdManager::Instance().preloadAd(false); }

}  // namespace app
