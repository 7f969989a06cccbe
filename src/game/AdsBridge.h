#pragma once
#include <functional>
#include <string_view>

namespace game {

struct GameConfig;

// The puzzle's calls into the ad layer; the ads layer fills it in. The defaults
// show nothing and report no video ready.
class AdsBridge {
 public:
  virtual ~AdsBridge() = default;
  // Requests a rewarded video; `onClose` runs when it closes, `onEndedWithoutClose` when
  // it ends otherwise (dismissed, failed). False when none is ready (the ad layer shows
  // the player why).
  virtual bool ShowRewardVideo(std::string_view position, std::function<void()> onClose,
                               std::function<void()> onEndedWithoutClose) {
    return false;
  }
  virtual bool ShowInterstitialVideo(std::string_view position) { return false; }
  virtual bool isShowingNative() const { return false; }
  // Native ad of a panel in its slot: the slot's centre in window pixels with y counted
  // up from the bottom edge (as the ad gateway places it), its height in layout units
  // and the pixels per layout unit.
  virtual void showNative(std::string_view position, float screenX, float screenY, float rectHeight,
                          float scaleFactor) {}
  virtual void hideNative() {}
  // Starts the ads with the configuration's ad list, then the banner.
  virtual void InitAd(const GameConfig& config) {}
  virtual void showBannerAd() {}
  // Asks the ad networks to load what they are missing; may throw.
  virtual void preloadAd() {}
};

}  // namespace game
