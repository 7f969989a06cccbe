/*
 * Runs every configured ad network side by side and picks one by weight for each show. Init
 * creates the adapters; preloads of rewards and interstitials go to all that are not ready, so
 * several can fill up at once. A show first collects the qualifying entries, then draws among
 * them, and hands the listener to ReportNoNetwork when nothing comes out. The price queries and
 * the image-interstitial query instead draw from the whole list and then test the drawn entry.
 */
#include "ads/PercentEachAdAdapter.h"

#include "ads/AdAdapterRegistry.h"
#include "ads/AdEnvironment.h"
#include "ads/StrategyReport.h"
#include "platform/core/Log.h"

namespace ads {

// A configuration without an adapter is logged and skipped, yet the returned list still contains
// it.
std::optional<std::vector<AdConfig>> PercentEachAdAdapter::Init(const std::vector<AdConfig>& adConfigs) {
  for (const AdConfig& config : adConfigs) {
    engine::Debug::Log("Initialize PEAd:" + Text(config.adID));
    auto adapter = AdAdapterRegistry::Create(AdAdapterRegistry::ClassNameFor(Text(config.adID)));
    if (!adapter) {
      engine::Debug::LogError("AdAdapter is Null![adID=" + Text(config.adID) + "]");
      continue;
    }
    adapter->init(config.appID, config.appKey, config);
    // The entry and its weight are added together, after the skip above, so weights[i] belongs to
    // _adAdapters[i]. The unfiltered draw relies on this.
    _adAdapters.push_back({config, std::move(adapter)});
    weights.push_back(config.percentWeight);
  }
  return adConfigs;
}

// The pointers refer into _adAdapters and stay valid until that vector grows, which happens only
// in Init. They are meant for use within the call.
std::vector<PercentEachAdAdapter::Entry*> PercentEachAdAdapter::Candidates(const Filter& filter) {
  std::vector<Entry*> out;
  for (auto& e : _adAdapters)
    if (filter(e)) out.push_back(&e);
  return out;
}

// The weights are rebuilt from the candidates, so the index counts within them and not within
// _adAdapters. With weights 5, 3 and 2 and only the last two qualifying, the draw sees {3, 2}, and
// index 1 means the third network. An empty list skips the draw and leaves the index at -1, which
// ends in the error event and null.
PercentEachAdAdapter::Entry* PercentEachAdAdapter::getRandomAdAdapter(const std::vector<Entry*>& candidates,
                                                                      const std::string& tag) {
  int i = -1;
  if (!candidates.empty()) {
    std::vector<int> w;
    for (Entry* e : candidates) w.push_back(e->config.percentWeight);
    i = AdEnvironment::Current().WeightRandom(w);
  }
  engine::Debug::Log(tag + " candidates:" + std::to_string(candidates.size()));
  if (i < 0 || i >= int(candidates.size())) {
    AdEnvironment::Current().TrackEvent("InitializePercentEachAdError", nullptr);
    return nullptr;
  }
  engine::Debug::Log(tag + " index:" + std::to_string(i));
  return candidates[size_t(i)];
}

// Applies no filter, so the drawn entry may be unable to serve; callers must test it themselves.
PercentEachAdAdapter::Entry* PercentEachAdAdapter::getRandomAdAdapter(const std::string& tag) {
  int i = AdEnvironment::Current().WeightRandom(weights);
  if (i < 0 || i >= int(_adAdapters.size())) {
    AdEnvironment::Current().TrackEvent("InitializePercentEachAdError", nullptr);
    return nullptr;
  }
  engine::Debug::Log(tag + " index:" + std::to_string(i));
  return &_adAdapters[size_t(i)];
}

// One listener is shared by all networks asked, so it must cope with reports from more than one.
// Ready networks are skipped whatever isIgnoreReady says.
void PercentEachAdAdapter::preloadRewardVideoAd(bool vertical, AdLoadListenerPtr listener, bool isIgnoreReady) {
  for (auto& e : _adAdapters)
    if (!e.adapter->canShowRewardAd()) e.adapter->preloadRewardVideoAd(vertical, listener, isIgnoreReady);
}

void PercentEachAdAdapter::preloadInterstitialAd(int width, int height, bool vertical, AdLoadListenerPtr listener,
                                                 bool isIgnoreReady) {
  for (auto& e : _adAdapters)
    if (!e.adapter->canShowInterstitialAd())
      e.adapter->preloadInterstitialAd(width, height, vertical, listener, isIgnoreReady);
}

// The network that showed the banner is not remembered, so every banner-enabled one is told to
// hide.
void PercentEachAdAdapter::hideBanner() {
  for (auto& e : _adAdapters)
    if (e.config.enableBanner) e.adapter->hideBanner();
}

void PercentEachAdAdapter::showBannerAd(int width, int height, bool showAtTop, AdShowListenerPtr listener) {
  Entry* e = getRandomAdAdapter(Candidates([](Entry& x) { return x.config.enableBanner; }), "showBannerAd");
  if (e)
    e->adapter->showBannerAd(width, height, showAtTop, listener);
  else
    ReportNoNetwork(listener, "banner");
}

// Filtering by readiness before the draw keeps an unready network from winning while another could
// show.
void PercentEachAdAdapter::showInterstitialAd(AdShowListenerPtr listener, const std::string& position) {
  Entry* e = getRandomAdAdapter(Candidates([](Entry& x) { return x.adapter->canShowInterstitialAd(); }),
                                "showInterstitialAd");
  if (e)
    e->adapter->showInterstitialAd(listener, position);
  else
    ReportNoNetwork(listener, "interstitial");
}

void PercentEachAdAdapter::showRewardVideo(AdShowListenerPtr listener, const std::string& position) {
  Entry* e =
      getRandomAdAdapter(Candidates([](Entry& x) { return x.adapter->canShowRewardAd(); }), "showRewardVideo");
  if (e)
    e->adapter->showRewardVideo(listener, position);
  else
    ReportNoNetwork(listener, "reward video");
}

// True as soon as one network is ready, without a draw, so asking neither uses random numbers nor
// sends an event.
bool PercentEachAdAdapter::canShowRewardAd() {
  for (auto& e : _adAdapters)
    if (e.adapter->canShowRewardAd()) return true;
  return false;
}

bool PercentEachAdAdapter::canShowInterstitialAd() {
  for (auto& e : _adAdapters)
    if (e.adapter->canShowInterstitialAd()) return true;
  return false;
}

void PercentEachAdAdapter::showNative(float x, float y, float width, float height, const std::string& position) {
  Entry* e = getRandomAdAdapter(Candidates([](Entry& c) { return c.config.enableNative; }), "showNative");
  if (e) e->adapter->showNative(x, y, width, height, position);
}

void PercentEachAdAdapter::hideNative() {
  for (auto& e : _adAdapters)
    if (e.config.enableNative) e.adapter->hideNative();
}

void PercentEachAdAdapter::showSplash() {
  Entry* e = getRandomAdAdapter(Candidates([](Entry& c) { return c.config.enableSplash; }), "showSplash");
  if (e) e->adapter->showSplash();
}

// Asks a single drawn network: false does not mean that no network reaches the price, and repeated
// calls may differ. An empty list gives false and the error event.
bool PercentEachAdAdapter::canShowHighInterstitialAdPrice(float price) {
  Entry* e = getRandomAdAdapter("canShowHighInterstitialAdPrice");
  return e && e->config.enableInterstitial && e->adapter->canShowHighInterstitialAdPrice(price);
}

bool PercentEachAdAdapter::canShowHighRewardAdPrice(float price) {
  Entry* e = getRandomAdAdapter("canShowHighRewardAdPrice");
  return e && e->config.enableReward && e->adapter->canShowHighRewardAdPrice(price);
}

bool PercentEachAdAdapter::canShowImageInterstitialAd() {
  Entry* e = getRandomAdAdapter("canShowImageInterstitialAd");
  return e && !e->config.imageInterstitialID.empty() && e->adapter->canShowImageInterstitialAd();
}

void PercentEachAdAdapter::showImageInterstitialAd(AdShowListenerPtr listener, const std::string& position) {
  Entry* e = getRandomAdAdapter(Candidates([](Entry& x) { return x.adapter->canShowImageInterstitialAd(); }),
                                "showImageInterstitialAd");
  // The filter asks only for readiness, so the placement ID is tested here, after the draw.
  if (e && !e->config.imageInterstitialID.empty() && e->adapter->canShowImageInterstitialAd())
    e->adapter->showImageInterstitialAd(listener, position);
  else
    ReportNoNetwork(listener, "image interstitial");
}

void PercentEachAdAdapter::preloadImageInterstitialAd(bool isIgnoreReady) {
  auto candidates = Candidates(
      [](Entry& x) { return x.config.enableInterstitial && !x.config.imageInterstitialID.empty(); });
  // Having no image placement is a normal setup, so it returns before the draw would send the
  // error event.
  if (candidates.empty()) return;
  // Only one drawn network is preloaded here, unlike rewards and interstitials.
  Entry* e = getRandomAdAdapter(candidates, "preloadImageInterstitialAd");
  if (e) e->adapter->preloadImageInterstitialAd(isIgnoreReady);
}

}  // namespace ads
