/*
 * Serves one ad network's adapter interface from the shared SimulatedAdNetwork. Rewarded,
 * interstitial and image interstitial ads each have a slot that goes from Empty to Loading to
 * Ready and back to Empty when shown. Preload starts the load, the network's Tick finishes it, and
 * Show uses it up. init must come first, because it supplies the ad ids, prices and network id
 * that the later calls read.
 */
#include "ads/SimulatedAdAdapter.h"

#include <cstdlib>

#include "ads/AdEnvironment.h"
#include "platform/core/Log.h"

namespace ads {

namespace {

// Without a comma find returns npos and the whole string is kept: "a,b" gives "a", and "a" stays
// "a".
std::string FirstId(const std::string& ids) { return ids.substr(0, ids.find(',')); }

// eCPM reported by the simulated network: `--config ads.ecpm=N`, else the
// configuration's default price.
double Ecpm(double fallback) {
  std::string text = AdEnvironment::Current().Setting("ads.ecpm");
  if (text.empty()) return fallback;
  char* end = nullptr;
  double v = std::strtod(text.c_str(), &end);
  // The whole text must be a number: "12x" stops at x and is refused. Writing !(v >= 0) instead of
  // v < 0 also refuses NaN.
  if (end == text.c_str() || *end != '\0' || !(v >= 0)) {
    engine::Debug::LogWarning("ignoring setting ads.ecpm=" + text + ": not a number");
    return fallback;
  }
  return v;
}

}  // namespace

SimulatedAdAdapter::SimulatedAdAdapter(std::string networkName) : network_(std::move(networkName)) {}

void SimulatedAdAdapter::init(const std::string& appID, const std::string&, const AdConfig& config) {
  engine::Debug::Log("init simulated ad network " + network_ + " appID:" + appID);
  config_ = config;
  reward_->codeID = FirstId(config.rewardID);
  interstitial_->codeID = FirstId(config.interstitialID);
  imageInterstitial_->codeID = config.imageInterstitialID;
}

void SimulatedAdAdapter::Preload(const std::shared_ptr<SimulatedAdSlot>& slot, AdLoadListenerPtr listener,
                                 bool ignoreReady) {
  // A request made during a load is dropped together with its listener; the listener of the
  // running load stays in place.
  if (slot->state == SimulatedAdSlot::State::Loading) return;
  // With ignoreReady a ready ad is given up: StartLoad sets the slot back to Loading, so it cannot
  // be shown until the new load succeeds.
  if (slot->state == SimulatedAdSlot::State::Ready && !ignoreReady) return;
  slot->listener = std::move(listener);
  SimulatedAdNetwork::Instance().StartLoad(slot, SimulatedAdNetwork::BehaviourFor(Text(config_.adID)));
}

void SimulatedAdAdapter::Show(const std::shared_ptr<SimulatedAdSlot>& slot, SimulatedAdKind kind,
                              AdShowListenerPtr listener, const std::string& position, double ecpm) {
  if (!Ready(*slot)) {
    if (listener) listener->onError(slot->codeID, network_ + ": no ad loaded");
    return;
  }
  // One load serves one show. Emptying the slot before the network calls back lets a listener
  // preload the next ad from inside its callback.
  slot->state = SimulatedAdSlot::State::Empty;
  SimulatedAdNetwork::ShowRequest request;
  request.network = network_;
  request.kind = kind;
  request.codeID = slot->codeID;
  request.position = position;
  request.listener = std::move(listener);
  double e = Ecpm(ecpm);
  // eCPM is the price of a thousand impressions, so 50 makes this one worth 0.05. The network name
  // stands in when the configuration has no ad source id.
  request.revenue = AdInfo(e, e / 1000.0, Text(config_.adsourceId).empty() ? network_ : Text(config_.adsourceId));
  // The behaviour setting is read again here, so a change made after the load still affects this
  // show.
  request.dismissEarly = SimulatedAdNetwork::BehaviourFor(Text(config_.adID)) == SimulatedAdBehaviour::DismissEarly;
  SimulatedAdNetwork::Instance().ShowFullScreen(std::move(request));
}

void SimulatedAdAdapter::preloadRewardVideoAd(bool, AdLoadListenerPtr listener, bool isIgnoreReady) {
  Preload(reward_, std::move(listener), isIgnoreReady);
}

void SimulatedAdAdapter::preloadInterstitialAd(int, int, bool, AdLoadListenerPtr listener, bool isIgnoreReady) {
  Preload(interstitial_, std::move(listener), isIgnoreReady);
}

void SimulatedAdAdapter::preloadImageInterstitialAd(bool isIgnoreReady) {
  // No listener is passed, so the result of this load can only be seen through
  // canShowImageInterstitialAd.
  Preload(imageInterstitial_, nullptr, isIgnoreReady);
}

void SimulatedAdAdapter::hideBanner() { SimulatedAdNetwork::Instance().HideBanner(); }

void SimulatedAdAdapter::showBannerAd(int, int, bool showAtTop, AdShowListenerPtr listener) {
  SimulatedAdNetwork::Instance().ShowBanner(network_, showAtTop);
  if (listener) listener->onAdShow(config_.bannerID);
}

void SimulatedAdAdapter::showInterstitialAd(AdShowListenerPtr listener, const std::string& position) {
  Show(interstitial_, SimulatedAdKind::Interstitial, std::move(listener), position, config_.defaultInterPrice);
}

void SimulatedAdAdapter::showRewardVideo(AdShowListenerPtr listener, const std::string& position) {
  Show(reward_, SimulatedAdKind::Reward, std::move(listener), position, config_.defaultRewardPrice);
}

void SimulatedAdAdapter::showImageInterstitialAd(AdShowListenerPtr listener, const std::string& position) {
  Show(imageInterstitial_, SimulatedAdKind::ImageInterstitial, std::move(listener), position,
       config_.defaultInterPrice);
}

bool SimulatedAdAdapter::canShowRewardAd() { return Ready(*reward_); }
bool SimulatedAdAdapter::canShowInterstitialAd() { return Ready(*interstitial_); }
bool SimulatedAdAdapter::canShowImageInterstitialAd() { return Ready(*imageInterstitial_); }

bool SimulatedAdAdapter::canShowHighInterstitialAdPrice(float price) {
  // The bound is inclusive: a ready ad at 30 passes a price of 30. Without a ready ad the answer
  // is false at any price.
  return Ready(*interstitial_) && Ecpm(config_.defaultInterPrice) >= price;
}

bool SimulatedAdAdapter::canShowHighRewardAdPrice(float price) {
  return Ready(*reward_) && Ecpm(config_.defaultRewardPrice) >= price;
}

void SimulatedAdAdapter::showNative(float x, float y, float width, float height, const std::string&) {
  SimulatedAdNetwork::Instance().ShowNative(network_, x, y, width, height);
}

void SimulatedAdAdapter::hideNative() { SimulatedAdNetwork::Instance().HideNative(); }

// A splash needs no preload and uses no slot. It carries no listener, so nothing is called back
// when it ends.
void SimulatedAdAdapter::showSplash() {
  SimulatedAdNetwork::ShowRequest request;
  request.network = network_;
  request.kind = SimulatedAdKind::Splash;
  request.codeID = config_.splashID;
  request.position = "splash";
  SimulatedAdNetwork::Instance().ShowFullScreen(std::move(request));
}

}  // namespace ads
