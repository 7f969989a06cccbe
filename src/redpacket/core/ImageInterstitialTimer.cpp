/*
 * Decides which windows may bring up an image interstitial, and restarts the elapsed time once one
 * is granted.
 */
#include "redpacket/core/ImageInterstitialTimer.h"

namespace quvi::cashRedPacket {

bool ImageInterstitialTimer::IsTriggerWindow(
    const std::string& windowClass, const std::function<bool(const std::string&, const std::string&)>& isKindOf) {
  static const char* const kWindows[] = {"Red2GetCashRewardWindow", "Red4GetCashRewardWindow", "Red2WithdrawWindow",
                                         "Red2SignWindow",          "Red4SignWindow",          "Red2TaskWindow",
                                         "Red4SmallTaskWindow",     "Red4FuLiWindow"};
  // With isKindOf empty, only an exact name match counts.
  for (const char* base : kWindows)
    if (isKindOf ? isKindOf(windowClass, base) : windowClass == base) return true;
  return false;
}

bool ImageInterstitialTimer::TryShow(float interval, bool imageInterstitialReady) {
  // With an interval of 30, a count of 31 and no ready ad, this returns false and leaves 31 in
  // place.
  if (!Due(interval) || !imageInterstitialReady) return false;
  showCPImageCount = 0;
  return true;
}

}  // namespace quvi::cashRedPacket
