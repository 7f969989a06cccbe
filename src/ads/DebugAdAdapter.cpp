/*
 * Answers every advertising request without a network, by writing log lines. The three full-screen
 * shows also send a batch event and then call the listener's onClose before returning, so the
 * caller's close work runs inside its own show call. They use the ad ids stored by init, which
 * therefore has to run first. No other listener callback is made.
 */
#include "ads/DebugAdAdapter.h"

#include "ads/AdEnvironment.h"
#include "platform/core/Log.h"

namespace ads {

using engine::Debug::Log;

void DebugAdAdapter::init(const std::string&, const std::string&, const AdConfig& config) {
  Log("init debug ad!");
  _adConfig = config;
}

// The load listener is not called, so code waiting for a load result hears nothing from this
// adapter; readiness is answered by the canShow methods instead.
void DebugAdAdapter::preloadRewardVideoAd(bool, AdLoadListenerPtr, bool) { Log("preload debug reward ad!"); }

void DebugAdAdapter::preloadInterstitialAd(int, int, bool, AdLoadListenerPtr, bool) {
  Log("preload debug interstitial ad!");
}

void DebugAdAdapter::hideBanner() { Log("hide debug banner!"); }

void DebugAdAdapter::showBannerAd(int, int, bool, AdShowListenerPtr) { Log("show debug banner!"); }

void DebugAdAdapter::showInterstitialAd(AdShowListenerPtr listener, const std::string&) {
  Log("show debug interstitial ad!");
  AdEnvironment::Current().TrackBatchEvent("DebugInterstitial");
  // State that the close callback relies on must be set before the show is requested, because the
  // callback runs here and not in a later frame. The null record means that no revenue is known.
  if (listener) listener->onClose(_adConfig.interstitialID, nullptr);
}

void DebugAdAdapter::showRewardVideo(AdShowListenerPtr listener, const std::string&) {
  Log("show debug reward ad!");
  AdEnvironment::Current().TrackBatchEvent("DebugReward");
  // This close arrives with no onAdShow or onComplete before it, so a reward that depends on
  // onComplete is not triggered here.
  if (listener) listener->onClose(_adConfig.rewardID, nullptr);
}

bool DebugAdAdapter::canShowRewardAd() {
  Log("canShowRewardAd debug!");
  return true;
}

bool DebugAdAdapter::canShowInterstitialAd() {
  Log("canShowInterstitialAd debug!");
  return true;
}

void DebugAdAdapter::showNative(float, float, float, float, const std::string&) { Log("show debug native"); }

void DebugAdAdapter::hideNative() { Log("hide debug native"); }

void DebugAdAdapter::showSplash() { Log("show debug splash"); }

// The price is ignored, so 0.01 and 1000 both get true.
bool DebugAdAdapter::canShowHighInterstitialAdPrice(float) {
  Log("can show high price");
  return true;
}

bool DebugAdAdapter::canShowHighRewardAdPrice(float) {
  Log("can show high price");
  return true;
}

void DebugAdAdapter::showImageInterstitialAd(AdShowListenerPtr listener, const std::string&) {
  Log("show debug iamgeInterstitial ad!");
  AdEnvironment::Current().TrackBatchEvent("DebugImageInterstitial");
  if (listener) listener->onClose(_adConfig.imageInterstitialID, nullptr);
}

}  // namespace ads
