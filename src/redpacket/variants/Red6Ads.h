#pragma once
#include <functional>
#include <string>

namespace engine {
class Canvas;
class RectTransform;
}

namespace quvi::cashRedPacket {

// The ad calls of the strategy-F windows: banner, native slot and image
// interstitial. Each entry defaults to the ad gateway; tests replace entries.
struct Red6Ads {
  std::function<void()> showBanner;
  std::function<void()> hideBanner;
  std::function<void(engine::RectTransform* rect, const std::string& position, engine::Canvas* canvas)> showNative;
  std::function<void()> hideNative;
  std::function<bool()> canShowImageInterstitial;
  std::function<void(const std::string& position)> showImageInterstitial;

  static Red6Ads& Instance();
  static void Reset();
};

}  // namespace quvi::cashRedPacket
