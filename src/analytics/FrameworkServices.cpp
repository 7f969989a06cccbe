#include "analytics/FrameworkServices.h"

#include <fstream>

#include "framework/android/DeviceUtils.h"
#include "framework/android/GamePlugin.h"
#include "framework/config/AppConfig.h"
#include "framework/config/GameConfigHelper.h"
#include "framework/config/IGameConfig.h"
#include "framework/storage/JsonTextUtil.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/core/SystemInfo.h"

namespace analytics {

using framework::AppConfig;

std::string FrameworkAppConfig::talkingDataKey() const {
  const framework::LocalizedConfig* entry = AppConfig::Instance().GetLocalizedConfig();
  return entry ? entry->talkingDataKey : "";
}
std::string FrameworkAppConfig::GetChannelID() const { return AppConfig::Instance().GetChannelID(); }
std::string FrameworkAppConfig::appFlyersKey() const { return AppConfig::Instance().appFlyersKey; }
std::string FrameworkAppConfig::applicationID() const {
  return AppConfig::Instance().applicationID.value_or("");
}
std::string FrameworkAppConfig::umengKey() const { return AppConfig::Instance().umengKey; }
std::string FrameworkAppConfig::channelID() const { return AppConfig::Instance().channelID; }
std::string FrameworkAppConfig::RangersAppLogId() const { return AppConfig::Instance().RangersAppLogId; }
std::string FrameworkAppConfig::trackingIOKey() const { return AppConfig::Instance().trackingIOKey; }
bool FrameworkAppConfig::trackingIOManualInit() const { return AppConfig::Instance().trackingIOManualInit; }
std::string FrameworkAppConfig::thinkingdataKey() const { return AppConfig::Instance().thinkingdataKey; }
std::string FrameworkAppConfig::thinkingdataAppcode() const {
  return AppConfig::Instance().thinkingdataAppcode;
}
std::string FrameworkAppConfig::thinkingdataUrl() const { return AppConfig::Instance().thinkingdataUrl; }
bool FrameworkAppConfig::debug() const { return AppConfig::Instance().debug; }
std::optional<std::string> FrameworkAppConfig::GetThinkingdatEvent(const std::string& name) const {
  return AppConfig::Instance().GetThinkingdatEvent(name);
}
std::optional<std::string> FrameworkAppConfig::GetAdjustTrackEvent(const std::string& name) const {
  return AppConfig::Instance().GetAdjustTrackEvent(name);
}

bool GameConfigView::shouldOpenDataTracker() const { return config_->shouldOpenDataTracker(); }
bool GameConfigView::shouldOpenDataTrackerBase() const { return config_->shouldOpenDataTrackerBase(); }
double GameConfigView::shouldOpenDataTrackerProbability() const {
  return config_->shouldOpenDataTrackerProbability();
}
bool GameConfigView::getShowAtadInfoParameters() const { return config_->getShowAtadInfoParameters(); }
std::vector<std::string> GameConfigView::getAtadInfoParameters() const {
  return config_->getAtadInfoParameters().value_or(std::vector<std::string>{});
}
bool GameConfigView::shouldOpenAH() const { return config_->shouldOpenAH(); }
bool GameConfigView::shouldOpenThinkingDataTracker() const {
  return config_->shouldOpenThinkingDataTracker();
}
bool GameConfigView::shouldOpenNativeTips() const { return config_->shouldOpenNativeTips(); }
int GameConfigView::getTrackIOInit() const { return config_->getTrackIOInit(); }
int GameConfigView::getOpenRedTimes() const { return config_->getOpenRedTimes(); }
TrackIoConfig GameConfigView::getTrackIoConfig() const {
  TrackIoConfig out;
  const auto& in = config_->getTrackIoConfig();
  if (!in) return out;
  out.RV10Eval = in->RV10Eval.value_or(std::vector<std::string>{});
  out.trackIOInitEval = in->trackIOInitEval.value_or("");
  out.RV10Condition = in->RV10Condition;
  out.RV10Ecpm = in->RV10Ecpm;
  out.TrackIOEval = in->TrackIOEval.value_or(std::vector<std::string>{});
  out.TrackIOEvents = in->TrackIOEvents.value_or(std::vector<std::string>{});
  out.ShuShuEval = in->ShuShuEval.value_or(std::vector<std::string>{});
  out.ShuShuEvents = in->ShuShuEvents.value_or(std::vector<std::string>{});
  return out;
}

const IRemoteTrackingConfig* FrameworkRemoteConfig::remote() const {
  const framework::IGameConfig* config = framework::GameConfigHelper::Instance();
  if (!config) return nullptr;
  published_.Reset(config);
  return &published_;
}

const IRemoteTrackingConfig* FrameworkRemoteConfig::Keep(const framework::IGameConfig& config) {
  for (const auto& view : kept_)
    if (view.config() == &config) return &view;
  kept_.emplace_back(&config);
  return &kept_.back();
}

void FrameworkLineFileStore::Add(const std::string& path, const std::string& jsonText) {
  if (!framework::JsonTextUtil::Add(path, jsonText))
    throw std::runtime_error("cannot write " + path);
}

std::optional<std::vector<std::string>> FrameworkLineFileStore::ReadTextToArray(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  const std::string key = framework::JsonTextUtil::PLAYER_DATA_ENCRYPT_KEY();
  std::vector<std::string> records;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    std::optional<std::string> text = framework::JsonTextUtil::DecryptNew(line, key);
    if (!text) {
      engine::Debug::LogError("analytics: skipped a line of " + path + " that is not Base64");
      continue;
    }
    records.push_back(std::move(*text));
  }
  return records;
}

std::string FrameworkDevicePlugin::deviceModel() const { return engine::SystemInfo::deviceModel(); }
std::string FrameworkDevicePlugin::operatingSystem() const { return engine::SystemInfo::operatingSystem(); }
std::string FrameworkDevicePlugin::appVersion() const { return engine::SystemInfo::version(); }
std::string FrameworkDevicePlugin::packageName() const { return framework::GamePlugin::PackageIdentifier(); }
std::string FrameworkDevicePlugin::getDeviceIdfa() const {
  try {
    return framework::DeviceUtils::getDeviceIdfa();
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("analytics: no advertising id: ") + e.what());
    return "";
  }
}
std::string FrameworkDevicePlugin::getDeviceUDID() const { return framework::DeviceUtils::getDeviceUDID(); }
std::string FrameworkDevicePlugin::GetAndroidID() const { return framework::GamePlugin::GetAndroidID(); }
std::string FrameworkDevicePlugin::GetIMEI() const { return framework::GamePlugin::GetIMEI(); }
std::string FrameworkDevicePlugin::GetOAID() const { return framework::GamePlugin::GetOAID(); }
int FrameworkDevicePlugin::screenWidth() const { return engine::Screen::width(); }
int FrameworkDevicePlugin::screenHeight() const { return engine::Screen::height(); }
void FrameworkDevicePlugin::ShowTips(const std::string& text) { framework::GamePlugin::ShowTips(text, 0, false); }

}  // namespace analytics
