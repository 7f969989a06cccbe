#pragma once
#include <string>

#include "ads/SimulatedAdView.h"

namespace ads {

// The simulated network's own screen, drawn above the game the way an ad SDK's
// activity covers an app: a full-screen placeholder ad with the network's name,
// a countdown and a round close button, and placeholders in the banner strip
// and the native slot. Taps on the close button and on the ad go back to the
// network.
class SimulatedAdScreen : public SimulatedAdView {
 public:
  SimulatedAdScreen();
  ~SimulatedAdScreen() override;

  void ShowFullScreen(const std::string& network, SimulatedAdKind kind, int secondsLeft) override;
  void SetCountdown(int secondsLeft) override;
  void HideFullScreen() override;
  void ShowBanner(const std::string& network, bool showAtTop) override;
  void HideBanner() override;
  void ShowNative(const std::string& network, float x, float y, float width, float height) override;
  void HideNative() override;

  // The close button's centre and tap radius in window pixels, for a window of
  // that size.
  struct Circle {
    float x, y, radius;
  };
  static Circle CloseButton(int screenWidth, int screenHeight);

  // Handles this frame's pointer taps (frame input phase).
  void HandleInput();
  // Draws what is on screen (render phase).
  void Draw();

 private:
  struct Slot {
    bool shown = false;
    std::string network;
    float x = 0, y = 0, w = 0, h = 0;
    bool top = false;
  };

  bool fullShown_ = false;
  bool uiWasEnabled_ = true;
  std::string network_;
  SimulatedAdKind kind_ = SimulatedAdKind::Reward;
  int seconds_ = 0;
  Slot banner_, native_;
  int inputHook_ = 0;
  int renderHook_ = 0;
};

}  // namespace ads
