#pragma once
#include <string>

namespace ads {

enum class SimulatedAdKind { Reward, Interstitial, ImageInterstitial, Splash };

// What the desktop's simulated network draws: a full-screen placeholder ad with
// the network's name, a countdown and a close button, and placeholders in the
// banner and native slots. The UI layer implements it; taps on the close button
// and on the ad go back to `SimulatedAdNetwork`.
class SimulatedAdView {
 public:
  virtual ~SimulatedAdView() = default;
  virtual void ShowFullScreen(const std::string& network, SimulatedAdKind kind, int secondsLeft) = 0;
  // Seconds left of the countdown; 0 once the ad has been watched to the end.
  virtual void SetCountdown(int secondsLeft) = 0;
  virtual void HideFullScreen() = 0;
  virtual void ShowBanner(const std::string& network, bool showAtTop) = 0;
  virtual void HideBanner() = 0;
  // Screen pixels, origin top left.
  virtual void ShowNative(const std::string& network, float x, float y, float width, float height) = 0;
  virtual void HideNative() = 0;
};

}  // namespace ads
