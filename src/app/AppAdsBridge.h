#pragma once
#include "game/AdsBridge.h"

namespace app {

// The puzzle's ads through the game's ad wrapper and the ad gateway.
class AppAdsBridge : public game::AdsBridge {
 public:
  bool ShowRewardVideo(std::string_view position, std::function<void()> onClose,
                       std::function<void()> onEndedWithoutClose) override;
  bool ShowInterstitialVideo(std::string_view position) override;
  bool isShowingNative() const override;
  void showNative(std::string_view position, float screenX, float screenY, float rectHeight,
                  float scaleFactor) override;
  void hideNative() override;
  void InitAd(const game::GameConfig& config) override;
  void showBannerAd() override;
  void preloadAd() override;
};

}  // namespace app
