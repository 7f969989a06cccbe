#pragma once

namespace ads {

// Sets the ad layer up in the running app: the engine-backed environment, the
// simulated network's screen, the per-frame ticks of the gateway and the
// network, the window's focus events for the foreground notice, and the native
// slot. Runs as a start-up hook of the application.
class DesktopAds {
 public:
  static void Install();
  static void Uninstall();
};

}  // namespace ads
