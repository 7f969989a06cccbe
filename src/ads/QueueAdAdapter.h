#pragma once
#include <memory>
#include <string>
#include <vector>

#include "ads/IAdAdapter.h"
#include "ads/IAdapterFactory.h"

namespace ads {

enum class AdType { INTERSTITIAL = 0, REWARD_AD = 1 };

// One placement of one network.
struct AdPlacementConfig {
  std::string adID;
  std::string placementID;
  AdType type = AdType::INTERSTITIAL;
};

// A strategy that preloads one placement per call in turn, cycling through the
// rewarded and the interstitial placements separately. The gateway never
// chooses it; it does not show anything itself.
class QueueAdAdapter : public IAdapterFactory, public IAdAdapter {
 public:
  // Placement records merged per network: the placement ids of each kind,
  // comma-joined, with that kind switched on.
  static std::vector<AdConfig> MergePlacements(const std::vector<AdPlacementConfig>& placements);

  std::optional<std::vector<AdConfig>> Init(const std::vector<AdConfig>& adConfigs) override;
  IAdAdapter* GetAdapter() override { return this; }

  void init(const std::string&, const std::string&, const AdConfig&) override {}
  void preloadRewardVideoAd(bool vertical, AdLoadListenerPtr listener, bool isIgnoreReady) override;
  void preloadInterstitialAd(int width, int height, bool vertical, AdLoadListenerPtr listener,
                             bool isIgnoreReady) override;
  void hideBanner() override {}
  void showBannerAd(int, int, bool, AdShowListenerPtr) override {}
  void showInterstitialAd(AdShowListenerPtr, const std::string&) override {}
  void showRewardVideo(AdShowListenerPtr, const std::string&) override {}
  bool canShowRewardAd() override { return true; }
  bool canShowInterstitialAd() override { return true; }
  void showNative(float, float, float, float, const std::string&) override {}
  void hideNative() override {}
  void showSplash() override {}
  bool canShowHighInterstitialAdPrice(float price) override;
  bool canShowHighRewardAdPrice(float price) override;
  std::optional<AdConfig> getConfig() override { return std::nullopt; }
  bool canShowImageInterstitialAd() override { return false; }
  void showImageInterstitialAd(AdShowListenerPtr, const std::string&) override {}
  void preloadImageInterstitialAd(bool) override {}

 private:
  struct Placement {
    size_t adapter;
    std::string placementID;
  };
  void PreloadNext(std::vector<Placement>& queue, size_t& next, bool reward, AdLoadListenerPtr listener);

  std::vector<std::unique_ptr<IAdAdapter>> adapters_;
  std::vector<Placement> rewardPlacements_, interstitialPlacements_;
  size_t nextReward_ = 0, nextInterstitial_ = 0;
};

}  // namespace ads
