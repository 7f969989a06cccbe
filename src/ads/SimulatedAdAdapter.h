/*
 * Declares an adapter that keeps one network's name, configuration and three ad slots, while the
 * timing and the screen belong to SimulatedAdNetwork. Banners, native ads and splashes go straight
 * to the network without a slot.
 */
#pragma once
#include <memory>
#include <string>

#include "ads/IAdAdapter.h"
#include "ads/SimulatedAdNetwork.h"

namespace ads {

// A network adapter of the desktop: every registered adapter class but the
// debug network is one of these, named after its network, served by the one
// simulated network.
class SimulatedAdAdapter : public IAdAdapter {
 public:
  explicit SimulatedAdAdapter(std::string networkName);

  const std::string& networkName() const { return network_; }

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
  // Holds a value even before init, when it is a default-constructed configuration.
  std::optional<AdConfig> getConfig() override { return config_; }
  bool canShowImageInterstitialAd() override;
  void showImageInterstitialAd(AdShowListenerPtr listener, const std::string& position) override;
  void preloadImageInterstitialAd(bool isIgnoreReady) override;

 private:
  // Starts a load unless one is running, or an ad is ready and ignoreReady is false.
  void Preload(const std::shared_ptr<SimulatedAdSlot>& slot, AdLoadListenerPtr listener, bool ignoreReady);
  // Answers onError when the slot is not ready. ecpm is the price used when the ads.ecpm setting
  // gives none.
  void Show(const std::shared_ptr<SimulatedAdSlot>& slot, SimulatedAdKind kind, AdShowListenerPtr listener,
            const std::string& position, double ecpm);
  static bool Ready(const SimulatedAdSlot& slot) { return slot.state == SimulatedAdSlot::State::Ready; }

  // Used in logs and events, and as the ad source when none is configured.
  std::string network_;
  AdConfig config_;
  // Shared because the network keeps weak pointers to loading slots: when the adapter is destroyed
  // they expire, and the next Tick drops the load without calling its listener.
  std::shared_ptr<SimulatedAdSlot> reward_ = std::make_shared<SimulatedAdSlot>();
  std::shared_ptr<SimulatedAdSlot> interstitial_ = std::make_shared<SimulatedAdSlot>();
  std::shared_ptr<SimulatedAdSlot> imageInterstitial_ = std::make_shared<SimulatedAdSlot>();
};

}  // namespace ads
