#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/IAdAdapter.h"
#include "ads/IAdapterFactory.h"

namespace ads {

// Every configured network; each show draws one of the qualifying networks by
// the configured weights.
class PercentEachAdAdapter : public IAdapterFactory, public IAdAdapter {
 public:
  std::optional<std::vector<AdConfig>> Init(const std::vector<AdConfig>& adConfigs) override;
  IAdAdapter* GetAdapter() override { return this; }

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
  std::optional<AdConfig> getConfig() override { return std::nullopt; }
  bool canShowImageInterstitialAd() override;
  void showImageInterstitialAd(AdShowListenerPtr listener, const std::string& position) override;
  void preloadImageInterstitialAd(bool isIgnoreReady) override;

 private:
  struct Entry {
    AdConfig config;
    std::unique_ptr<IAdAdapter> adapter;
  };
  using Filter = std::function<bool(Entry&)>;

  // Entries passing the filter, in configuration order.
  std::vector<Entry*> Candidates(const Filter& filter);
  // One entry drawn by weight among the candidates; null (and the error event)
  // when none can be drawn.
  Entry* getRandomAdAdapter(const std::vector<Entry*>& candidates, const std::string& tag);
  // The same over every created adapter.
  Entry* getRandomAdAdapter(const std::string& tag);

  std::vector<Entry> _adAdapters;
  std::vector<int> weights;
};

}  // namespace ads
