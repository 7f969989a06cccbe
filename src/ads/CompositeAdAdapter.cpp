/*
 * Spreads each advertising request over the list of networks that Init builds, in configuration
 * order. Preloads and hideBanner go to every network whose switch allows them, while a show goes
 * to the first match and stops there. Full-screen shows also ask the network whether it is ready;
 * banner, native and splash look at the switch alone. When nothing matches, a show that takes a
 * listener hands it to ReportNoNetwork, and native and splash simply do nothing.
 */
#include "ads/CompositeAdAdapter.h"

#include "ads/AdAdapterRegistry.h"
#include "ads/StrategyReport.h"
#include "platform/core/Log.h"

namespace ads {

// Entries are appended and the list is not cleared first, so the networks of a second call would
// follow those already there. The returned list is the input itself, including configurations for
// which no adapter could be made.
std::optional<std::vector<AdConfig>> CompositeAdAdapter::Init(const std::vector<AdConfig>& adConfigs) {
  for (const AdConfig& config : adConfigs) {
    engine::Debug::Log("Initialize Ad:" + Text(config.adID));
    auto adapter = AdAdapterRegistry::Create(AdAdapterRegistry::ClassNameFor(Text(config.adID)));
    if (!adapter) {
      engine::Debug::LogError("AdAdapter is Null![adID=" + Text(config.adID) + "]");
      // An unknown network costs only its own entry: with three configurations and no adapter for
      // the second, the first and third are still set up and keep their order.
      continue;
    }
    // The adapter is initialised before it joins the list, so the request methods reach only
    // adapters whose init has run.
    adapter->init(config.appID, config.appKey, config);
    _adAdapters.push_back({config, std::move(adapter)});
  }
  return adConfigs;
}

// Every enabled network gets the same shared listener, so with two reward networks enabled it may
// be called by both.
void CompositeAdAdapter::preloadRewardVideoAd(bool vertical, AdLoadListenerPtr listener, bool isIgnoreReady) {
  for (auto& e : _adAdapters)
    if (e.config.enableReward) e.adapter->preloadRewardVideoAd(vertical, listener, isIgnoreReady);
}

void CompositeAdAdapter::preloadInterstitialAd(int width, int height, bool vertical, AdLoadListenerPtr listener,
                                               bool isIgnoreReady) {
  for (auto& e : _adAdapters)
    if (e.config.enableInterstitial)
      e.adapter->preloadInterstitialAd(width, height, vertical, listener, isIgnoreReady);
}

// Reaches all banner networks, although showBannerAd uses just the first, so hiding does not
// depend on which one was asked to show.
void CompositeAdAdapter::hideBanner() {
  for (auto& e : _adAdapters)
    if (e.config.enableBanner) e.adapter->hideBanner();
}

void CompositeAdAdapter::showBannerAd(int width, int height, bool showAtTop, AdShowListenerPtr listener) {
  for (auto& e : _adAdapters) {
    if (e.config.enableBanner) {
      e.adapter->showBannerAd(width, height, showAtTop, listener);
      return;
    }
  }
  ReportNoNetwork(listener, "banner");
}

void CompositeAdAdapter::showInterstitialAd(AdShowListenerPtr listener, const std::string& position) {
  for (auto& e : _adAdapters) {
    if (e.config.enableInterstitial && e.adapter->canShowInterstitialAd()) {
      e.adapter->showInterstitialAd(listener, position);
      return;
    }
  }
  ReportNoNetwork(listener, "interstitial");
}

// Readiness is asked again here, whatever an earlier canShowRewardAd said. With network A disabled
// for rewards, B enabled but not ready and C enabled and ready, the show goes to C; if C is not
// ready either, the loop ends and the listener is handed to ReportNoNetwork.
void CompositeAdAdapter::showRewardVideo(AdShowListenerPtr listener, const std::string& position) {
  for (auto& e : _adAdapters) {
    if (e.config.enableReward && e.adapter->canShowRewardAd()) {
      e.adapter->showRewardVideo(listener, position);
      return;
    }
  }
  ReportNoNetwork(listener, "reward video");
}

bool CompositeAdAdapter::canShowRewardAd() {
  for (auto& e : _adAdapters)
    if (e.config.enableReward && e.adapter->canShowRewardAd()) return true;
  return false;
}

bool CompositeAdAdapter::canShowInterstitialAd() {
  for (auto& e : _adAdapters)
    if (e.config.enableInterstitial && e.adapter->canShowInterstitialAd()) return true;
  return false;
}

void CompositeAdAdapter::showNative(float x, float y, float width, float height, const std::string& position) {
  for (auto& e : _adAdapters) {
    if (e.config.enableNative) {
      e.adapter->showNative(x, y, width, height, position);
      return;
    }
  }
}

void CompositeAdAdapter::hideNative() {
  for (auto& e : _adAdapters) {
    if (e.config.enableNative) {
      e.adapter->hideNative();
      return;
    }
  }
}

void CompositeAdAdapter::showSplash() {
  for (auto& e : _adAdapters) {
    if (e.config.enableSplash) {
      e.adapter->showSplash();
      return;
    }
  }
}

// True means that some enabled network accepts the price; the answer does not tell which one.
bool CompositeAdAdapter::canShowHighInterstitialAdPrice(float price) {
  for (auto& e : _adAdapters)
    if (e.config.enableInterstitial && e.adapter->canShowHighInterstitialAdPrice(price)) return true;
  return false;
}

bool CompositeAdAdapter::canShowHighRewardAdPrice(float price) {
  for (auto& e : _adAdapters)
    if (e.config.enableReward && e.adapter->canShowHighRewardAdPrice(price)) return true;
  return false;
}

bool CompositeAdAdapter::canShowImageInterstitialAd() {
  for (auto& e : _adAdapters)
    if (!e.config.imageInterstitialID.empty() && e.adapter->canShowImageInterstitialAd()) return true;
  return false;
}

// Image interstitials are gated by a configured image id rather than by a switch; a network
// without one is passed over before its readiness is asked.
void CompositeAdAdapter::showImageInterstitialAd(AdShowListenerPtr listener, const std::string& position) {
  for (auto& e : _adAdapters) {
    if (!e.config.imageInterstitialID.empty() && e.adapter->canShowImageInterstitialAd()) {
      e.adapter->showImageInterstitialAd(listener, position);
      return;
    }
  }
  ReportNoNetwork(listener, "image interstitial");
}

void CompositeAdAdapter::preloadImageInterstitialAd(bool isIgnoreReady) {
  for (auto& e : _adAdapters)
    if (e.config.enableInterstitial && !e.config.imageInterstitialID.empty())
      e.adapter->preloadImageInterstitialAd(isIgnoreReady);
}

// The entry keeps ownership, so the pointer must not be deleted or used after this object is gone.
// If two entries share an id, the first is returned.
IAdAdapter* CompositeAdAdapter::GetAdAdapter(const std::string& adID) {
  for (auto& e : _adAdapters)
    if (Text(e.config.adID) == adID) return e.adapter.get();
  return nullptr;
}

}  // namespace ads
