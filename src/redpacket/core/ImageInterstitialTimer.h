#pragma once
#include <functional>
#include <string>

namespace quvi::cashRedPacket {

// The image-interstitial timer of the red-packet windows: game time since the
// last image interstitial, counted while the ad gateway runs and shows no
// interstitial; certain windows show one on opening once it is due.
class ImageInterstitialTimer {
 public:
  float showCPImageCount = 0;

  void Advance(float deltaTime, bool gatewayExists, bool showingInterstitial) {
    if (gatewayExists && !showingInterstitial) showCPImageCount += deltaTime;
  }
  // The window (or a base it derives from) shows an image interstitial on opening.
  static bool IsTriggerWindow(const std::string& windowClass,
                              const std::function<bool(const std::string&, const std::string&)>& isKindOf);
  // Whether opening such a window goes on to the check at all.
  static bool Applies(float interval, const std::string& letter) { return interval > 0 && letter != "F"; }
  // Due and ready: resets the timer and returns true. Due but not ready keeps
  // the timer, so the next such window tries again.
  bool TryShow(float interval, bool imageInterstitialReady);
  bool Due(float interval) const { return showCPImageCount >= interval; }
};

}  // namespace quvi::cashRedPacket
