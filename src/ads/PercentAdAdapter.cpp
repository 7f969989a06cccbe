/*
 * Draws one ad network by weight at start and forwards every later request to it. Init stores the
 * drawn configuration and creates its adapter; the other methods first test that adapter and then
 * a switch or placement ID of the stored configuration. A show request with a listener that cannot
 * be served goes to ReportNoNetwork, while preloads, native ads and the splash are dropped
 * silently. Init must therefore run before anything else has an effect.
 */
#include "ads/PercentAdAdapter.h"

#include "ads/AdAdapterRegistry.h"
#include "ads/AdEnvironment.h"
#include "ads/StrategyReport.h"
#include "platform/core/Log.h"

namespace ads {

// The weights keep the order of adConfigs, so the drawn index picks the matching configuration.
// With an empty list no index is in range, and the call reports the error event and returns none.
std::optional<std::vector<AdConfig>> PercentAdAdapter::Init(const std::vector<AdConfig>& adConfigs) {
  std::vector<int> weights;
  for (const AdConfig& c : adConfigs) weights.push_back(c.percentWeight);
  AdEnvironment& env = AdEnvironment::Current();
  int i = env.WeightRandom(weights);
  if (i < 0 || i >= int(adConfigs.size())) {
    engine::Debug::Log("Initialize PercentAd failed");
    env.TrackEvent("InitializePercentAdError", nullptr);
    return std::nullopt;
  }
  const AdConfig& chosen = adConfigs[size_t(i)];
  engine::Debug::Log("Initialize PercentAd success :" + Text(chosen.adID));
  EventParams params{{"ChoseAd", Text(chosen.adID)}};
  env.TrackEvent("InitializePercentAd", &params);
  // Stored as a copy before the adapter is created, so a non-null currAdapter implies that
  // currAdConfig holds a value. The forwarding methods dereference it on that ground.
  currAdConfig = chosen;
  currAdapter = AdAdapterRegistry::Create(AdAdapterRegistry::ClassNameFor(Text(chosen.adID)));
  if (currAdapter)
    currAdapter->init(chosen.appID, chosen.appKey, chosen);
  else
    engine::Debug::LogError("AdAdapter is Null![adID=" + Text(chosen.adID) + "]");
  // Returned even when no adapter could be created: the result names the drawn configuration and
  // does not prove that a network is running.
  return std::vector<AdConfig>{chosen};
}

// When the adapter is missing or rewards are switched off, the listener is not called from here.
void PercentAdAdapter::preloadRewardVideoAd(bool vertical, AdLoadListenerPtr listener, bool isIgnoreReady) {
  if (currAdapter && currAdConfig->enableReward) currAdapter->preloadRewardVideoAd(vertical, listener, isIgnoreReady);
}

void PercentAdAdapter::preloadInterstitialAd(int width, int height, bool vertical, AdLoadListenerPtr listener,
                                             bool isIgnoreReady) {
  if (currAdapter && currAdConfig->enableInterstitial)
    currAdapter->preloadInterstitialAd(width, height, vertical, listener, isIgnoreReady);
}

void PercentAdAdapter::hideBanner() {
  if (currAdapter && currAdConfig->enableBanner) currAdapter->hideBanner();
}

void PercentAdAdapter::showBannerAd(int width, int height, bool showAtTop, AdShowListenerPtr listener) {
  if (currAdapter && currAdConfig->enableBanner)
    currAdapter->showBannerAd(width, height, showAtTop, listener);
  else
    ReportNoNetwork(listener, "banner");
}

// Readiness is asked again at show time, so a caller that skipped canShowInterstitialAd still ends
// in the report instead of a show on an unready network.
void PercentAdAdapter::showInterstitialAd(AdShowListenerPtr listener, const std::string& position) {
  if (currAdapter && currAdConfig->enableInterstitial && currAdapter->canShowInterstitialAd())
    currAdapter->showInterstitialAd(listener, position);
  else
    ReportNoNetwork(listener, "interstitial");
}

void PercentAdAdapter::showRewardVideo(AdShowListenerPtr listener, const std::string& position) {
  if (currAdapter && currAdConfig->enableReward && currAdapter->canShowRewardAd())
    currAdapter->showRewardVideo(listener, position);
  else
    ReportNoNetwork(listener, "reward video");
}

bool PercentAdAdapter::canShowRewardAd() {
  return currAdapter && currAdConfig->enableReward && currAdapter->canShowRewardAd();
}

bool PercentAdAdapter::canShowInterstitialAd() {
  return currAdapter && currAdConfig->enableInterstitial && currAdapter->canShowInterstitialAd();
}

// There is no listener to inform, so a request that cannot be served leaves no trace here.
void PercentAdAdapter::showNative(float x, float y, float width, float height, const std::string& position) {
  if (currAdapter && currAdConfig->enableNative) currAdapter->showNative(x, y, width, height, position);
}

void PercentAdAdapter::hideNative() {
  if (currAdapter && currAdConfig->enableNative) currAdapter->hideNative();
}

void PercentAdAdapter::showSplash() {
  if (currAdapter && currAdConfig->enableSplash) currAdapter->showSplash();
}

bool PercentAdAdapter::canShowHighInterstitialAdPrice(float price) {
  return currAdapter && currAdConfig->enableInterstitial && currAdapter->canShowHighInterstitialAdPrice(price);
}

bool PercentAdAdapter::canShowHighRewardAdPrice(float price) {
  return currAdapter && currAdConfig->enableReward && currAdapter->canShowHighRewardAdPrice(price);
}

bool PercentAdAdapter::canShowImageInterstitialAd() {
  return currAdapter && !currAdConfig->imageInterstitialID.empty() && currAdapter->canShowImageInterstitialAd();
}

// Reuses the full query, so the adapter, the placement ID and readiness are all checked before
// currAdapter is used.
void PercentAdAdapter::showImageInterstitialAd(AdShowListenerPtr listener, const std::string& position) {
  if (canShowImageInterstitialAd())
    currAdapter->showImageInterstitialAd(listener, position);
  else
    ReportNoNetwork(listener, "image interstitial");
}

// Needs both the interstitial switch and a non-empty image placement ID; otherwise nothing is
// loaded.
void PercentAdAdapter::preloadImageInterstitialAd(bool isIgnoreReady) {
  if (currAdapter && currAdConfig->enableInterstitial && !currAdConfig->imageInterstitialID.empty())
    currAdapter->preloadImageInterstitialAd(isIgnoreReady);
}

}  // namespace ads
