#pragma once
#include <optional>
#include <string>

#include "ads/AdConfig.h"
#include "ads/AdLoadListener.h"
#include "ads/AdShowListener.h"

namespace ads {

// A strategy or an ad-network adapter. Listeners are handed on unchanged, so a
// network reports straight back to whoever made them.
class IAdAdapter {
 public:
  virtual ~IAdAdapter() = default;

  virtual void init(const std::string& appID, const std::string& appKey, const AdConfig& config) = 0;
  virtual void preloadRewardVideoAd(bool vertical, AdLoadListenerPtr listener, bool isIgnoreReady) = 0;
  virtual void preloadInterstitialAd(int width, int height, bool vertical, AdLoadListenerPtr listener,
                                     bool isIgnoreReady) = 0;
  virtual void hideBanner() = 0;
  virtual void showBannerAd(int width, int height, bool showAtTop, AdShowListenerPtr listener) = 0;
  virtual void showInterstitialAd(AdShowListenerPtr listener, const std::string& position) = 0;
  virtual void showRewardVideo(AdShowListenerPtr listener, const std::string& position) = 0;
  virtual bool canShowRewardAd() = 0;
  virtual bool canShowInterstitialAd() = 0;
  // Screen pixels, origin top left.
  virtual void showNative(float x, float y, float width, float height, const std::string& position) = 0;
  virtual void hideNative() = 0;
  virtual void showSplash() = 0;
  virtual bool canShowHighInterstitialAdPrice(float price) = 0;
  virtual bool canShowHighRewardAdPrice(float price) = 0;
  // The network's configuration; none for a strategy.
  virtual std::optional<AdConfig> getConfig() = 0;
  virtual bool canShowImageInterstitialAd() = 0;
  virtual void showImageInterstitialAd(AdShowListenerPtr listener, const std::string& position) = 0;
  virtual void preloadImageInterstitialAd(bool isIgnoreReady) = 0;
};

}  // namespace ads
