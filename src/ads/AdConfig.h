#pragma once
#include <optional>
#include <string>
#include <vector>

namespace ads {

// One ad network's entry of the configured ad list, with the defaults a record
// has before the configuration is applied. The framework's configuration loader
// fills it from the game configuration.
struct AdConfig {
  std::string adID;
  std::string subAdID;
  bool enableInterstitial = false;
  bool enableReward = false;
  bool enableBanner = false;
  bool enableNative = false;
  bool enableSplash = false;
  bool enableReenterAd = true;
  std::string appID;
  std::string rewardID;
  std::string interstitialID;
  std::string imageInterstitialID;
  std::string bannerID;
  std::string nativeID;
  std::string splashID;
  std::string appKey;
  std::string testDevices;
  std::string extraInfo;
  bool debug = false;
  int loadTimeout = 0;
  bool enableErrorReport = false;
  int reportInterval = 60;
  bool isIgnoreReady = false;
  bool isIgnoreBusy = false;
  std::vector<std::string> atadInfoParameters;
  bool showAtadInfoParameters = false;
  bool trackingRevenue = false;
  bool trackingInterstitialRevenue = false;
  std::string app_id;
  std::string slot_id;
  std::string adsourceId;
  int bannerAutoSwitchInterval = 30;
  float defaultRewardPrice = 10;
  float defaultInterPrice = 10;
  bool isHighPrice = false;
  int percentWeight = 1;
  bool serverReward = true;
};

// A text field of the record as text; an absent text reads as "".
inline const std::string& Text(const std::string& value) { return value; }
inline std::string Text(const std::optional<std::string>& value) { return value.value_or(""); }

}  // namespace ads
