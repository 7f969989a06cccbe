#include "ads/AdConfigJson.h"

#include <nlohmann/json.hpp>

namespace ads {

namespace {

using Json = nlohmann::ordered_json;

// Visits every field with its JSON key, in declaration order.
template <class C, class V>
void Fields(C& c, V&& v) {
  v("adID", c.adID);
  v("subAdID", c.subAdID);
  v("enableInterstitial", c.enableInterstitial);
  v("enableReward", c.enableReward);
  v("enableBanner", c.enableBanner);
  v("enableNative", c.enableNative);
  v("enableSplash", c.enableSplash);
  v("enableReenterAd", c.enableReenterAd);
  v("appID", c.appID);
  v("rewardID", c.rewardID);
  v("interstitialID", c.interstitialID);
  v("imageInterstitialID", c.imageInterstitialID);
  v("bannerID", c.bannerID);
  v("nativeID", c.nativeID);
  v("splashID", c.splashID);
  v("appKey", c.appKey);
  v("testDevices", c.testDevices);
  v("extraInfo", c.extraInfo);
  v("debug", c.debug);
  v("loadTimeout", c.loadTimeout);
  v("enableErrorReport", c.enableErrorReport);
  v("reportInterval", c.reportInterval);
  v("isIgnoreReady", c.isIgnoreReady);
  v("isIgnoreBusy", c.isIgnoreBusy);
  v("atadInfoParameters", c.atadInfoParameters);
  v("showAtadInfoParameters", c.showAtadInfoParameters);
  v("trackingRevenue", c.trackingRevenue);
  v("trackingInterstitialRevenue", c.trackingInterstitialRevenue);
  v("app_id", c.app_id);
  v("slot_id", c.slot_id);
  v("adsourceId", c.adsourceId);
  v("bannerAutoSwitchInterval", c.bannerAutoSwitchInterval);
  v("defaultRewardPrice", c.defaultRewardPrice);
  v("defaultInterPrice", c.defaultInterPrice);
  v("isHighPrice", c.isHighPrice);
  v("percentWeight", c.percentWeight);
  v("serverReward", c.serverReward);
}

}  // namespace

std::string AdConfigToJson(const AdConfig& config) {
  Json j = Json::object();
  Fields(config, [&](const char* key, const auto& value) { j[key] = value; });
  return j.dump();
}

std::optional<AdConfig> AdConfigFromJson(const std::string& text, std::string* error) {
  Json j = Json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    if (error) *error = "not a JSON object";
    return std::nullopt;
  }
  AdConfig config;
  std::string bad;
  Fields(config, [&](const char* key, auto& value) {
    if (!bad.empty()) return;
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return;
    try {
      it->get_to(value);
    } catch (const Json::exception&) {
      bad = key;
    }
  });
  if (!bad.empty()) {
    if (error) *error = "key \"" + bad + "\" has the wrong type";
    return std::nullopt;
  }
  return config;
}

}  // namespace ads
