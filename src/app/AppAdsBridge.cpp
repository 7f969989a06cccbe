#include "app/AppAdsBridge.h"

#include <string>

#include "ads/AdManager.h"
#include "ads/PuzzleADManager.h"

namespace app {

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

}  // namespace app
