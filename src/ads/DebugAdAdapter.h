/*
 * Declares an adapter that needs no loading: readiness is a constant true and the only state is
 * the configuration saved by init. That makes the caller's show and close path runnable without
 * waiting for an ad.
 */
#pragma once
#include "ads/IAdAdapter.h"

namespace ads {

// The built-in network (ad id "debug"): always ready, and every show closes at
// once without an ad and without a revenue record.
class DebugAdAdapter : public IAdAdapter {
 public:
  void init(const std::string& appID, const std::string& appKey, const AdConfig& config) override;
  void preloadRewardVideoAd(bool vertical, AdLoadListenerPtr listener, bool isIgnoreReady) override;
  void preloadInterstitialAd(int width, int height, bool vertical, AdLoadListenerPtr listener,
                             bool isIgnoreReady) override;
  void hideBanner() override;
  void showBannerAd(int width, int height, bool showAtTop, AdShowListenerPtr listener) override;
  void showInterstitialAd(AdShowListenerPtr listener, const std::string& position) override;
  void showRewardVideo(AdShowListenerPtr listener, const std::string& position) override;
  bool canShowRewardAd() override;
  bool canShowInterstitialAd() override;
  void showNative(float x, float y, float width, float height, const std::string& position) override;
  void hideNative() override;
  void showSplash() override;
  bool canShowHighInterstitialAdPrice(float price) override;
  bool canShowHighRewardAdPrice(float price) override;
  // The result has a value even before init, when it is a default-constructed configuration, so
  // having a value does not prove that init has run.
  std::optional<AdConfig> getConfig() override { return _adConfig; }
  // Holds whether or not an image id is configured; a caller that cares about the id has to check
  // it itself.
  bool canShowImageInterstitialAd() override { return true; }
  void showImageInterstitialAd(AdShowListenerPtr listener, const std::string& position) override;
  // Nothing has to be loaded, as readiness above does not depend on a preload.
  void preloadImageInterstitialAd(bool) override {}

 private:
  AdConfig _adConfig;
};

}  // namespace ads
