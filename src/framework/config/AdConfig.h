/*
 * Holds the settings of one ad source as a plain record that is filled from JSON, with member
 * initialisers as the defaults. A few helpers interpret raw fields, such as splitting an id text
 * that carries several placements.
 */
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/json/Json.h"

namespace framework {

// One ad source of the game configuration's ad list. The gateway and the
// strategies read some fields; the whole record goes to the network adapter.
struct AdConfig {
  // The optional fields keep "not set" apart from an empty text, so test for a value before
  // reading them.
  std::optional<std::string> adID;
  std::optional<std::string> subAdID;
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
  std::optional<std::vector<std::string>> atadInfoParameters;
  bool showAtadInfoParameters = false;
  bool trackingRevenue = false;
  bool trackingInterstitialRevenue = false;
  std::optional<std::string> app_id;
  std::optional<std::string> slot_id;
  std::optional<std::string> adsourceId;
  int bannerAutoSwitchInterval = 30;
  float defaultRewardPrice = 10;
  float defaultInterPrice = 10;
  bool isHighPrice = false;
  int percentWeight = 1;
  bool serverReward = true;

  // A timeout of zero, the default, or below means that no load timeout applies.
  bool checkLoadTimeout() const { return loadTimeout > 0; }
  int PercentWeight() const { return percentWeight; }
  // The comma-separated placement ids as a list.
  std::vector<std::string> getRewardIDs() const { return Split(rewardID); }
  std::vector<std::string> getInterstitialIDs() const { return Split(interstitialID); }

  // Cuts at each comma without trimming spaces or dropping empty parts: "a,,b" gives "a", "" and
  // "b", and "a," gives "a" and "". The result is never empty, since an empty text gives one empty
  // string; callers must check the ids themselves, not the list's size.
  static std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
      size_t comma = text.find(',', start);
      // With no comma left, the count is npos and substr takes the rest of the text. For "a,bc"
      // the first pass takes 1 character from 0, the second everything from 2.
      parts.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
    return parts;
  }
};
// Names every data member by its exact spelling, so this list has to be kept in step with the
// struct.
JSON_FIELDS(AdConfig, void, adID, subAdID, enableInterstitial, enableReward, enableBanner, enableNative,
            enableSplash, enableReenterAd, appID, rewardID, interstitialID, imageInterstitialID, bannerID, nativeID,
            splashID, appKey, testDevices, extraInfo, debug, loadTimeout, enableErrorReport, reportInterval,
            isIgnoreReady, isIgnoreBusy, atadInfoParameters, showAtadInfoParameters, trackingRevenue,
            trackingInterstitialRevenue, app_id, slot_id, adsourceId, bannerAutoSwitchInterval,
            defaultRewardPrice, defaultInterPrice, isHighPrice, percentWeight, serverReward)

}  // namespace framework
