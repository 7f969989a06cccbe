/*
 * Declares one object that plays both roles the gateway needs: the factory that is initialised
 * with the whole ad list, and the adapter that then takes the requests. Init must come first,
 * because until it has filled the entry list each readiness check answers false and no show finds
 * a network.
 */
#pragma once
#include <memory>
#include <vector>

#include "ads/IAdAdapter.h"
#include "ads/IAdapterFactory.h"

namespace ads {

// Every configured network, tried in configuration order: the first enabled and
// ready network serves each request.
class CompositeAdAdapter : public IAdapterFactory, public IAdAdapter {
 public:
  std::optional<std::vector<AdConfig>> Init(const std::vector<AdConfig>& adConfigs) override;
  // Returns this same object, so the pointer lives only as long as the factory and the caller must
  // not delete it.
  IAdAdapter* GetAdapter() override { return this; }

  // Does nothing because the networks are set up through Init, whose name differs only in its
  // capital letter.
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
  // Several configurations may be held at once, so no single one is offered.
  std::optional<AdConfig> getConfig() override { return std::nullopt; }
  bool canShowImageInterstitialAd() override;
  void showImageInterstitialAd(AdShowListenerPtr listener, const std::string& position) override;
  void preloadImageInterstitialAd(bool isIgnoreReady) override;

  // The network adapter configured with that ad id; null when absent.
  IAdAdapter* GetAdAdapter(const std::string& adID);

 private:
  // The configuration is stored beside its adapter because its switches and ids are read again on
  // each request.
  struct Entry {
    AdConfig config;
    std::unique_ptr<IAdAdapter> adapter;
  };
  std::vector<Entry> _adAdapters;
};

}  // namespace ads
