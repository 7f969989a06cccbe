/*
 * Stands in for a network adapter so that a test can script its answers and read back what it was
 * asked. A test calls RegisterFake, keeps the returned FakeNetwork, sets its flags, and later
 * inspects the recorded calls or fires the captured listener to play the network's part. Adapter
 * and test share that one state object, so a flag changed after the adapter was built counts from
 * the next query on.
 */
#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ads/AdAdapterRegistry.h"
#include "ads/IAdAdapter.h"

namespace ads::test {

// What a scripted adapter was asked, and how it answers.
struct FakeNetwork {
  bool rewardReady = false;
  bool interstitialReady = false;
  bool imageReady = false;
  bool highPrice = false;
  bool throwOnShow = false;
  // Call names in the order they were made. The price checks, canShowImageInterstitialAd and
  // getConfig leave no entry here.
  std::vector<std::string> calls;
  // Set by the last show that did not throw. A test ends the ad by calling onClose, onDissmiss or
  // onError on it.
  AdShowListenerPtr lastListener;
  std::string lastPosition;

  int CountOf(const std::string& call) const {
    int n = 0;
    for (const auto& c : calls) n += c == call;
    return n;
  }
};

// A network adapter driven by a FakeNetwork the test holds.
class FakeAdAdapter : public IAdAdapter {
 public:
  explicit FakeAdAdapter(std::shared_ptr<FakeNetwork> net) : net_(std::move(net)) {}

  void init(const std::string&, const std::string&, const AdConfig& c) override {
    config_ = c;
    net_->calls.push_back("init");
  }
  void preloadRewardVideoAd(bool, AdLoadListenerPtr, bool) override { net_->calls.push_back("preloadReward"); }
  void preloadInterstitialAd(int, int, bool, AdLoadListenerPtr, bool) override {
    net_->calls.push_back("preloadInterstitial");
  }
  void hideBanner() override { net_->calls.push_back("hideBanner"); }
  void showBannerAd(int, int, bool, AdShowListenerPtr) override { net_->calls.push_back("showBanner"); }
  void showInterstitialAd(AdShowListenerPtr l, const std::string& p) override { Show("showInterstitial", l, p); }
  void showRewardVideo(AdShowListenerPtr l, const std::string& p) override { Show("showReward", l, p); }
  bool canShowRewardAd() override {
    net_->calls.push_back("canShowReward");
    return net_->rewardReady;
  }
  bool canShowInterstitialAd() override {
    net_->calls.push_back("canShowInterstitial");
    return net_->interstitialReady;
  }
  void showNative(float x, float y, float w, float h, const std::string&) override {
    // Coordinates are cut to whole numbers, so 60.9 is recorded as 60, and CountOf needs the full
    // text with its four numbers to match.
    net_->calls.push_back("showNative " + std::to_string(int(x)) + " " + std::to_string(int(y)) + " " +
                          std::to_string(int(w)) + " " + std::to_string(int(h)));
  }
  void hideNative() override { net_->calls.push_back("hideNative"); }
  void showSplash() override { net_->calls.push_back("showSplash"); }
  bool canShowHighInterstitialAdPrice(float) override { return net_->highPrice; }
  bool canShowHighRewardAdPrice(float) override { return net_->highPrice; }
  // Before init this is a default AdConfig, not an empty optional.
  std::optional<AdConfig> getConfig() override { return config_; }
  bool canShowImageInterstitialAd() override { return net_->imageReady; }
  void showImageInterstitialAd(AdShowListenerPtr l, const std::string& p) override { Show("showImage", l, p); }
  void preloadImageInterstitialAd(bool) override { net_->calls.push_back("preloadImage"); }

 private:
  void Show(const char* call, AdShowListenerPtr l, const std::string& p) {
    // Recorded before the throw, so a failing show still counts as asked while lastListener and
    // lastPosition keep their earlier values.
    net_->calls.push_back(call);
    if (net_->throwOnShow) throw std::runtime_error("adapter broke");
    net_->lastListener = std::move(l);
    net_->lastPosition = p;
  }

  std::shared_ptr<FakeNetwork> net_;
  AdConfig config_;
};

// Registers "<Name>AdAdapter" as a fake for the test's lifetime.
inline std::shared_ptr<FakeNetwork> RegisterFake(const std::string& className) {
  auto net = std::make_shared<FakeNetwork>();
  // The factory captures the shared pointer, so each adapter it makes under this name reports to
  // the same FakeNetwork.
  AdAdapterRegistry::OverrideForTest(className, [net] { return std::make_unique<FakeAdAdapter>(net); });
  return net;
}

// Config("a") yields the ids "a-reward" and "a-inter". Splash and image interstitial fields keep
// their AdConfig defaults, so a test that needs them sets them itself.
inline AdConfig Config(const std::string& adID, bool reward = true, bool interstitial = true, int weight = 1) {
  AdConfig c;
  c.adID = adID;
  c.enableReward = reward;
  c.enableInterstitial = interstitial;
  c.enableBanner = true;
  c.enableNative = true;
  c.percentWeight = weight;
  c.rewardID = adID + "-reward";
  c.interstitialID = adID + "-inter";
  return c;
}

}  // namespace ads::test
