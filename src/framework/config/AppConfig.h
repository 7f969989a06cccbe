#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/Json.h"

namespace framework {

// How the ad gateway combines the configured ad networks.
enum class AdLoadType { NONE = 0, Percent = 1, Composite = 2, PercentEach = 3 };

// One language's entry: the remote game-configuration URL template and texts.
struct LocalizedConfig {
  std::string lang;
  std::string configURL;  // {0}: app version, {1}: current time in milliseconds
  std::string logo;
  std::string iosLangName;
  std::string applicationName;
  std::string talkingDataKey;
};
JSON_FIELDS(LocalizedConfig, void, lang, configURL, logo, iosLangName, applicationName, talkingDataKey)

struct KeyValuePair {
  std::string key;
  std::string value;
};
JSON_FIELDS(KeyValuePair, void, key, value)

// The built-in application configuration ("Configs/AppConfig"): analytics keys,
// channel, per-language entries, event-name maps, WeChat id, policy pages, the
// request-signing key and the debug switch. Read once, on first use.
class AppConfig {
 public:
  static constexpr const char* CHANNEL_ID_KEY = "__CHANNEL_ID__";
  static constexpr const char* DefaultAppConfigName = "AppConfig";
  static constexpr const char* AssetPath = "Configs/AppConfig";

  // Read at run time.
  std::optional<std::string> applicationID;
  std::optional<std::string> fakeApplicationID;
  std::optional<std::string> adLoadType;
  AdLoadType adLoadTypeEnum = AdLoadType::NONE;
  bool isPercentADChose = false;
  std::string adjustKey;
  std::string channelID = "default";
  std::vector<LocalizedConfig> localizedConfigs;
  std::string appFlyersKey;
  std::string trackingIOKey;
  bool trackingIOManualInit = true;
  std::string thinkingdataKey;
  std::string thinkingdataAppcode;
  std::string thinkingdataUrl;
  std::vector<std::string> thinkingdatEvent;
  std::map<std::string, std::string> thinkingdatEventDict;
  std::string umengKey;
  std::vector<std::string> trackingIOEvent;
  std::map<std::string, std::string> trackingIOEventDict;
  std::vector<std::string> adjustTrackEvent;
  std::map<std::string, std::string> adjustTrackEventDict;
  std::string wxAppId;
  std::string userAgreementUrl;
  std::string privacyPolicyUrl;
  // Appended to every request signature; comes from the configuration file only.
  std::string quviMd5Key;
  // Scrambling key of the line files (10 ASCII digits); configuration file only.
  std::string playerDataEncryptKey;
  bool debug = false;

  // Read only by the build tooling; kept so the record round-trips.
  std::string applicationName;
  std::string version;
  int buildNumber = 0;
  std::vector<std::string> ads;
  std::vector<std::string> subAds;
  std::vector<std::string> libs;
  std::string target;
  bool showAdWhenAvailable = false;
  std::string downloadChannel = "default";
  std::string admobAppID;
  std::string facebookID;
  bool haveFireBase = false;
  std::string talkingDataAdTrackingKey;
  std::string gdtActionKey;
  std::string gdtActionSecret;
  std::string appleAppID;
  std::string RangersAppLogId;
  std::string logo;
  std::vector<std::string> libraries;
  std::vector<std::string> needRemoveLib;
  std::vector<std::string> predefinedSymbols;
  std::vector<std::string> iosFrameworks;
  std::vector<KeyValuePair> iosInfoPlist;
  bool isRequestPermission = true;
  bool isGooglePlay = false;
  std::string qztMd5Key;
  std::string gtype;
  std::vector<std::string> podLib;

  // The loaded configuration. A missing or broken asset is logged once and a
  // default record is used, so callers never see null.
  static AppConfig& Instance();
  // Tests: forget the loaded record so the next Instance() reads the asset again.
  static void ResetForTests();
  // Tests: the system language seen by `lang` (e.g. "zh-Hant", "en-US"); empty: the desktop locale.
  static void SetSystemLanguageForTests(std::string language);
  // Parses a configuration text and runs init; nothing when the text does not parse.
  static std::optional<AppConfig> FromText(std::string_view text);

  // "cn" for a Chinese system language (simplified or traditional), else "en".
  static std::string lang();
  const LocalizedConfig* GetLocalizedConfig(const std::string& langName) const;
  const LocalizedConfig* GetLocalizedConfig() const { return GetLocalizedConfig(lang()); }
  // The channel of the first run: the manifest meta-data "ZVChannelID", else the
  // file's channel; stored under "__CHANNEL_ID__" and kept for good.
  std::string GetChannelID();
  std::optional<std::string> GetThinkingdatEvent(const std::string& eventName) const;
  std::optional<std::string> GetTrackingIOEvent(const std::string& eventName) const;
  std::optional<std::string> GetAdjustTrackEvent(const std::string& eventName) const;
  std::string GetFakeOrRealApplicationID() const;
  AdLoadType GetAdLoadType() const { return adLoadTypeEnum; }
  // Log output on when debug is set or the meta-data "ZVShow" is not empty.
  void IsShowLog();

  static const std::vector<std::pair<std::string, std::string>>& BuiltInThinkingDataEvents();
  static std::map<std::string, std::string> trackingIOEventDictShare();

  // Builds the event maps, logs the channel and sets the log switch. Returns
  // false when it stopped early on a configuration error (already logged).
  bool init();

  // Tests and the start-up chain: what init asked for.
  bool quitRequested = false;
};

JSON_FIELDS(AppConfig, void, applicationID, fakeApplicationID, adLoadType, isPercentADChose, adjustKey, channelID,
            localizedConfigs, appFlyersKey, trackingIOKey, trackingIOManualInit, thinkingdataKey,
            thinkingdataAppcode, thinkingdataUrl, thinkingdatEvent, umengKey, trackingIOEvent, adjustTrackEvent,
            wxAppId, userAgreementUrl, privacyPolicyUrl, quviMd5Key, playerDataEncryptKey, debug, applicationName,
            version, buildNumber, ads, subAds, libs, target, showAdWhenAvailable, downloadChannel, admobAppID,
            facebookID, haveFireBase, talkingDataAdTrackingKey, gdtActionKey, gdtActionSecret, appleAppID,
            RangersAppLogId, logo, libraries, needRemoveLib, predefinedSymbols, iosFrameworks, iosInfoPlist,
            isRequestPermission, isGooglePlay, qztMd5Key, gtype, podLib)

}  // namespace framework
