#pragma once
#include <functional>
#include <string_view>

namespace game {

// The puzzle's calls into the ad layer; the ads layer fills it in. The defaults
// show nothing and report no video ready.
class AdsBridge {
 public:
  virtual ~AdsBridge() = default;
  // Requests a rewarded video; `onClose` runs when it closes. False when none is ready.
  virtual bool ShowRewardVideo(std::string_view position, std::function<void()> onClose) { return false; }
  virtual bool ShowInterstitialVideo(std::string_view position) { return false; }
  virtual bool isShowingNative() const { return false; }
  virtual void showNative(std::string_view position) {}
  virtual void hideNative() {}
};

}  // namespace game
