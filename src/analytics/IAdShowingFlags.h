#pragma once

namespace analytics {

// What the ad gateway is showing right now; the batch tracker does not flush
// on focus loss while a full-screen ad has the screen.
class IAdShowingFlags {
 public:
  virtual ~IAdShowingFlags() = default;
  virtual bool isShowReward() const = 0;
  virtual bool isShowInterstitial() const = 0;

  // The gateway installs itself here; null means nothing is showing.
  static void Install(const IAdShowingFlags* flags);
  static const IAdShowingFlags* Installed();
};

}  // namespace analytics
