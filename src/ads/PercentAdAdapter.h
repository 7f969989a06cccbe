/*
 * Declares a strategy that is both the factory the gateway starts and the adapter it then calls.
 * Init fills the two private members, and the overrides forward to the drawn network through them.
 */
#pragma once
#include <memory>
#include <optional>

#include "ads/IAdAdapter.h"
#include "ads/IAdapterFactory.h"

namespace ads {

// One network for the whole run, drawn once by the configured weights.
class PercentAdAdapter : public IAdapterFactory, public IAdAdapter {
 public:
  std::optional<std::vector<AdConfig>> Init(const std::vector<AdConfig>& adConfigs) override;
  // The strategy is its own adapter; the pointer is not a new object and lives only as long as the
  // strategy.
  IAdAdapter* GetAdapter() override { return this; }

  // Does nothing, because the network is set up in Init(adConfigs) with its own ID and key.
  void init(const std::string&, const std::string&, const AdConfig&) override {}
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
  // Empty until Init has drawn a network.
  std::optional<AdConfig> getConfig() override { return currAdConfig; }
  bool canShowImageInterstitialAd() override;
  void showImageInterstitialAd(AdShowListenerPtr listener, const std::string& position) override;
  void preloadImageInterstitialAd(bool isIgnoreReady) override;

 private:
  // Set before currAdapter and never cleared, so it may hold a value while currAdapter is null.
  std::optional<AdConfig> currAdConfig;
  std::unique_ptr<IAdAdapter> currAdapter;
};

}  // namespace ads
