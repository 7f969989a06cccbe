/*
 * Loads the built-in configuration on first use and answers lookups from it. Instance() reads the
 * asset, parses it with FromText, stores the record and then runs init(), which derives the event
 * maps, the ad load type and the log switch from the raw fields. The event getters depend on those
 * maps, though names carrying a marker and the shared tracking events are answered without them.
 * The channel is also kept in PlayerPrefs, so it outlasts the process.
 */
#include "framework/config/AppConfig.h"

#include <cstdlib>
#include <memory>

#include "framework/android/GamePlugin.h"
#include "framework/config/BuiltInText.h"
#include "framework/utils/GameUtils.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"

namespace framework {

namespace {

// Owns the single record. Resetting it destroys the object, so references taken from Instance()
// before a reset must not be used afterwards.
std::unique_ptr<AppConfig>& Loaded() {
  static std::unique_ptr<AppConfig> instance;
  return instance;
}

std::string& SystemLanguageOverride() {
  static std::string language;
  return language;
}

// Names are matched exactly, including case. An unknown name gives nullopt, not NONE, which lets
// init() tell a bad value from a deliberate "NONE".
std::optional<AdLoadType> ParseAdLoadType(const std::string& name) {
  if (name == "NONE") return AdLoadType::NONE;
  if (name == "Percent") return AdLoadType::Percent;
  if (name == "Composite") return AdLoadType::Composite;
  if (name == "PercentEach") return AdLoadType::PercentEach;
  return std::nullopt;
}

// The search resumes at the place just erased, so adjacent markers go too: "#S##S#Pay" becomes
// "Pay". The marker must not be empty, or the loop would never end.
std::string RemoveAll(std::string text, const std::string& marker) {
  for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at)) text.erase(at, marker.size());
  return text;
}

}  // namespace

// The order of the entries matters, because trackingIOEventDictShare() takes them by position.
const std::vector<std::pair<std::string, std::string>>& AppConfig::BuiltInThinkingDataEvents() {
  static const std::vector<std::pair<std::string, std::string>> events = {
      {"APP_Active", "APP_Active"},
      {"EnterGame", "APP_Open"},
      {"Uparpu_RewardedVideo_Show", "AD_Show_REWARD"},
      {"Uparpu_Interstitial_Show", "AD_Show_INT"},
      {"Uparpu_Image_Interstitial_Show", "AD_Show_INT_CARD"},
      {"Uparpu_Image_Interstitial_Click", "AD_Click_INT_CARD"},
      {"Uparpu_Banner_Show", "AD_Show_BANNER"},
      {"Uparpu_Banner_Click", "AD_Click_BANNER"},
      {"Uparpu_RewardedVideo_Click", "AD_Click_REWARD"},
      {"Uparpu_Interstitial_Click", "AD_Click_INT"},
      {"Uparpu_Splash_Show", "AD_Show_SPLASH"},
      {"Uparpu_Splash_Click", "AD_Click_SPLASH"},
      {"Uparpu_Native_Show", "AD_Show_NATIVE"},
      {"Uparpu_Native_Click", "AD_Click_NATIVE"},
      {"Withdraw", "Withdraw"},
      {"Level_Start", "Level_Start"},
      {"Level_Finish", "Level_Finish"},
      {"Get_Coin", "Get_Coin"},
  };
  return events;
}

std::map<std::string, std::string> AppConfig::trackingIOEventDictShare() {
  std::map<std::string, std::string> share;
  const auto& events = BuiltInThinkingDataEvents();
  // The first 15 entries end with "Withdraw", so Level_Start, Level_Finish and Get_Coin are not
  // shared. An entry inserted above them would push "Withdraw" out.
  for (size_t i = 0; i < 15 && i < events.size(); ++i) share[events[i].first] = events[i].second;
  return share;
}

std::optional<AppConfig> AppConfig::FromText(std::string_view text) {
  AppConfig config;
  engine::JsonResult result = engine::FromJsonText(text, config);
  if (!result) {
    engine::Debug::LogError("AppConfig: cannot read \"" + std::string(AssetPath) + "\": " + result.error);
    return std::nullopt;
  }
  return config;
}

AppConfig& AppConfig::Instance() {
  std::unique_ptr<AppConfig>& instance = Loaded();
  if (instance) return *instance;
  std::optional<std::string> text = ReadBuiltInText(AssetPath);
  std::optional<AppConfig> parsed;
  if (!text) {
    engine::Debug::LogError("AppConfig: built-in asset \"" + std::string(AssetPath) +
                            "\" is missing; using the default configuration");
  } else {
    parsed = FromText(*text);
    if (!parsed) engine::Debug::LogError("AppConfig: using the default configuration");
  }
  // The record is stored before init() runs, so a call to Instance() from within init() gets this
  // record and does not start a second load.
  instance = std::make_unique<AppConfig>(parsed ? std::move(*parsed) : AppConfig{});
  // A default record skips init(): its event maps stay empty, and neither the channel nor the log
  // switch is touched.
  if (!parsed) return *instance;
  if (instance->quviMd5Key.empty())
    engine::Debug::LogWarning("AppConfig: no request-signing key configured (quviMd5Key)");
  instance->init();
  if (instance->debug) GamePlugin::ShowTips("Debug模式", 1, true);
  return *instance;
}

void AppConfig::ResetForTests() { Loaded().reset(); }

void AppConfig::SetSystemLanguageForTests(std::string language) { SystemLanguageOverride() = std::move(language); }

// The steps run in order, and an error return leaves the later ones undone: an unknown ad load
// type, for example, stops before any event map is built.
bool AppConfig::init() {
  if (adLoadType && !adLoadType->empty()) {
    std::optional<AdLoadType> parsedType = ParseAdLoadType(*adLoadType);
    if (!parsedType) {
      engine::Debug::LogError("AppConfig: unknown ad load type \"" + *adLoadType + "\"");
      return false;
    }
    adLoadTypeEnum = *parsedType;
  }
  if (trackingIOEvent.size() % 2 != 0) {
    engine::Debug::LogError("热云事件配置长度必须是偶数!");
    return false;
  }
  // The list alternates name and value, so {"a", "b", "c", "d"} gives a to b and c to d. For a
  // repeated name the last value wins.
  for (size_t i = 0; i + 1 < trackingIOEvent.size(); i += 2) trackingIOEventDict[trackingIOEvent[i]] = trackingIOEvent[i + 1];

  if (!thinkingdatEvent.empty()) {
    engine::Debug::LogError("移除thinkingdatEvent配置");
    quitRequested = true;
    GamePlugin::RequestQuit();
  }
  // Whatever the file supplied is replaced by the built-in events. The list and the map are filled
  // together to stay in step: 18 pairs give 36 strings in the list.
  thinkingdatEvent.clear();
  thinkingdatEventDict.clear();
  for (const auto& [name, value] : BuiltInThinkingDataEvents()) {
    thinkingdatEvent.push_back(name);
    thinkingdatEvent.push_back(value);
    thinkingdatEventDict[name] = value;
  }

  if (!adjustKey.empty() && adjustTrackEvent.size() % 2 != 0) {
    engine::Debug::LogError("adjust事件配置有误!");
    return false;
  }
  // An odd list gets this far only when adjustKey is empty. The bound i + 1 then leaves out the
  // last unpaired name: of three entries, only the first two are used.
  for (size_t i = 0; i + 1 < adjustTrackEvent.size(); i += 2) adjustTrackEventDict[adjustTrackEvent[i]] = adjustTrackEvent[i + 1];

  // This is more than a log line: GetChannelID() also stores the channel, so the first successful
  // init() fixes it.
  engine::Debug::Log("channelID is " + GetChannelID());
  IsShowLog();
  return true;
}

// Tests only the start of the name, so "zh-Hans" and "ChineseTraditional" give "cn" while "en-US"
// gives "en". A non-empty test override takes the place of the system language.
std::string AppConfig::lang() {
  std::string language = SystemLanguageOverride();
  if (language.empty()) language = GamePlugin::SystemLanguage();
  // Chinese, Chinese Simplified and Chinese Traditional all read as "cn".
  if (language.rfind("zh", 0) == 0 || language.rfind("Chinese", 0) == 0) return "cn";
  return "en";
}

// Without a match the first entry serves as the fallback, and null is returned only when there are
// no entries. The pointer refers into localizedConfigs, so changing that vector can invalidate it.
const LocalizedConfig* AppConfig::GetLocalizedConfig(const std::string& langName) const {
  for (const LocalizedConfig& entry : localizedConfigs)
    if (entry.lang == langName) return &entry;
  return localizedConfigs.empty() ? nullptr : &localizedConfigs.front();
}

std::string AppConfig::GetChannelID() {
  std::string meta = GamePlugin::getAndroidMetaData("ZVChannelID");
  // Meta-data replaces the file's channel in memory, but a channel already stored still wins
  // below. The returned value can therefore differ from channelID.
  if (!meta.empty()) channelID = meta;
  std::string channel = engine::PlayerPrefs::GetString(CHANNEL_ID_KEY, "");
  if (channel.empty()) channel = channelID;
  engine::PlayerPrefs::SetString(CHANNEL_ID_KEY, channel);
  return channel;
}

std::optional<std::string> AppConfig::GetThinkingdatEvent(const std::string& eventName) const {
  // A name with the marker carries its own event name and skips the map: "#S#Pay" gives "Pay".
  if (eventName.find("#S#") != std::string::npos) return RemoveAll(eventName, "#S#");
  auto it = thinkingdatEventDict.find(eventName);
  if (it != thinkingdatEventDict.end()) return it->second;
  return std::nullopt;
}

std::optional<std::string> AppConfig::GetTrackingIOEvent(const std::string& eventName) const {
  if (eventName.find("#T#") != std::string::npos) return RemoveAll(eventName, "#T#");
  auto it = trackingIOEventDict.find(eventName);
  if (it != trackingIOEventDict.end()) return it->second;
  // Configured events come first, and the shared ones only fill the gaps: "EnterGame" gives
  // "APP_Open" unless the file maps it differently.
  std::map<std::string, std::string> share = trackingIOEventDictShare();
  auto shared = share.find(eventName);
  if (shared != share.end()) return shared->second;
  return std::nullopt;
}

std::optional<std::string> AppConfig::GetAdjustTrackEvent(const std::string& eventName) const {
  auto it = adjustTrackEventDict.find(eventName);
  if (it != adjustTrackEventDict.end()) return it->second;
  return std::nullopt;
}

std::string AppConfig::GetFakeOrRealApplicationID() const {
  // An unset and an empty fake id are treated alike, and both lead to the package identifier.
  if (fakeApplicationID && !fakeApplicationID->empty()) return *fakeApplicationID;
  return GamePlugin::PackageIdentifier();
}

void AppConfig::IsShowLog() {
  if (debug) {
    GameUtils::DebugLogState(true);
    return;
  }
  // A failed meta-data query answers "", so it turns log output off just as a missing entry does.
  GameUtils::DebugLogState(!GamePlugin::getAndroidMetaData("ZVShow").empty());
}

}  // namespace framework
