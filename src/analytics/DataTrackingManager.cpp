#include "analytics/DataTrackingManager.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <random>

#include "analytics/IAnalyticsAppConfig.h"
#include "analytics/IAppsFlyer.h"
#include "analytics/IDevicePlugin.h"
#include "analytics/IPreferenceStore.h"
#include "analytics/IRangersAppLogPlugin.h"
#include "analytics/ITalkingData.h"
#include "analytics/ITrackingIO.h"
#include "analytics/QuviDataTracker.h"
#include "analytics/TrackingText.h"
#include "platform/core/Log.h"
#include "platform/json/Json.h"

namespace analytics {

using engine::Debug::Log;
using engine::Debug::LogError;

namespace {

DataTrackingManager* installedHub = nullptr;

std::string ClassName(const std::type_index& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  std::string full = status == 0 && name ? name.get() : type.name();
  auto colon = full.rfind("::");
  return colon == std::string::npos ? full : full.substr(colon + 2);
}

// Runs one guarded step: a failure is logged with its context and swallowed.
template <typename F>
void Guarded(const std::string& what, F&& step) {
  try {
    step();
  } catch (const std::exception& e) {
    LogError(what + ": " + e.what());
  } catch (...) {
    LogError(what + ": unknown error");
  }
}

EventParams TextMembers(const nlohmann::json& object) {
  EventParams out;
  if (!object.is_object()) return out;
  for (const auto& [key, value] : object.items())
    out[key] = value.is_string() ? value.get<std::string>() : engine::JsonText(value);
  return out;
}

}  // namespace

DataTrackingManager::DataTrackingManager(AnalyticsContext& context)
    : context_(context), umengTracker_(context) {}

DataTrackingManager::~DataTrackingManager() {
  if (installedHub == this) installedHub = nullptr;
}

DataTrackingManager& DataTrackingManager::Instance() {
  if (installedHub) return *installedHub;
  static AnalyticsContext emptyContext;
  static DataTrackingManager standIn(emptyContext);
  return standIn;
}

void DataTrackingManager::Install(DataTrackingManager* hub) { installedHub = hub; }

void DataTrackingManager::PrivateInit() {
  const IAnalyticsAppConfig* config = context_.appConfig;
  if (!config) {
    LogError("DataTrackingManager: no application configuration; vendor services stay off");
    return;
  }
  Guarded("DataTrackingManager Init", [&] {
    Init(config->talkingDataKey(), config->GetChannelID(), config->appFlyersKey());
  });
  if (!config->RangersAppLogId().empty()) {
    if (IRangersAppLogPlugin* rangers = context_.vendors.rangersAppLog) {
      Guarded("RangersAppLog Init", [&] {
        rangers->Init(config->RangersAppLogId(), "default");
        rangers->setEnableLog(true);
        rangers->setEnablePlay(true);
      });
    }
  }
}

void DataTrackingManager::Init(const std::string& talkingDataKey, const std::string& channelID,
                               const std::string& appFlyersKey) {
  if (!talkingDataKey.empty()) {
    if (ITalkingData* td = context_.vendors.talkingData) {
      Guarded("TalkingData start", [&] {
        td->SetLogEnabled(true);
        td->OnStart(talkingDataKey, channelID);
        td->SetExceptionReportEnabled(true);
      });
    }
  }
  TrackBase("Base_StartGame");
  if (!appFlyersKey.empty()) Guarded("AppsFlyer start", [&] { InitAppsFlyer(appFlyersKey); });
  const IAnalyticsAppConfig* config = context_.appConfig;
  if (config && !config->umengKey().empty()) {
    Log("Init Umeng DataTracking");
    Guarded("Umeng init", [&] { umengTracker_.init(""); });
  }
}

void DataTrackingManager::InitAppsFlyer(const std::string& appFlyersKey) {
  appFlyersKey_ = appFlyersKey;
  IAppsFlyer* af = context_.vendors.appsFlyer;
  if (!af) return;
  af->setAppsFlyerKey(appFlyersKey);
  af->setAppID(context_.appConfig ? context_.appConfig->applicationID() : "");
  af->init("AppsFlyerTrackerCallbacks");
}

void DataTrackingManager::RegisterTracker(DataTracker* dataTracker) {
  if (!dataTracker) return;
  std::type_index type(typeid(*dataTracker));
  for (const auto& [registered, tracker] : dataTrackers_) {
    if (registered == type) {
      LogError("Tracker [" + ClassName(type) + "] has been registered!");
      return;
    }
  }
  dataTrackers_.emplace_back(type, dataTracker);
  if (auto* batch = dynamic_cast<QuviDataTracker*>(dataTracker)) baseChannel_ = batch;
}

void DataTrackingManager::trackEvent(const std::string& eventName, const EventParams* parameters,
                                     const EventParams* atadInfoParameters) {
  try {
    std::string json = parameters ? DictionaryToJson(*parameters) : "";
    Log("+++++++++++++++++++++trackEvent:" + eventName + ", jsonParams:" + json);
    std::string label = GetUserLabel();
    for (const auto& [type, tracker] : dataTrackers_) {
      Guarded("Tracker [" + ClassName(type) + "] trackEvent " + eventName,
              [&] { tracker->trackEvent(eventName, label, parameters, atadInfoParameters); });
    }
    if (ITalkingData* td = context_.vendors.talkingData) {
      Guarded("TalkingData event " + eventName, [&] {
        if (parameters)
          td->OnEvent(eventName, label, *parameters);
        else
          td->OnEvent(eventName);
      });
    }
    if (!appFlyersKey_.empty()) {
      if (IAppsFlyer* af = context_.vendors.appsFlyer)
        Guarded("AppsFlyer event " + eventName, [&] { af->trackRichEvent(eventName, parameters); });
    }
  } catch (const std::exception& e) {
    LogError("trackEvent " + eventName + ": " + e.what());
  } catch (...) {
    LogError("trackEvent " + eventName + ": unknown error");
  }
}

void DataTrackingManager::userSet(const EventParams& parameters) {
  Guarded("userSet", [&] {
    std::string json = DictionaryToJson(parameters);
    Log("+++++++++++++++++++++userSet, jsonParams:" + json);
    for (const auto& [type, tracker] : dataTrackers_)
      Guarded("Tracker [" + ClassName(type) + "] userSet", [&] { tracker->userSet(json); });
  });
}

void DataTrackingManager::login() {
  for (const auto& [type, tracker] : dataTrackers_) {
    Log("+++++++++++++++++++++login");
    Guarded("Tracker [" + ClassName(type) + "] login", [&] { tracker->login(); });
  }
}

void DataTrackingManager::trackLevel(const std::string& type, const std::string& level) {
  for (const auto& [cls, tracker] : dataTrackers_)
    Guarded("Tracker [" + ClassName(cls) + "] trackLevel", [&] { tracker->trackLevel(type, level); });
}

std::string DataTrackingManager::GetUserLabel() const {
  return context_.prefs ? context_.prefs->GetString("userLabel", "") : "";
}

std::string DataTrackingManager::GetAccount() const {
  std::string androidId = context_.device ? context_.device->GetAndroidID() : "";
  if (!androidId.empty()) return androidId;
  IPreferenceStore* prefs = context_.prefs;
  if (!prefs) return "";
  std::string stored = prefs->GetString("quvi_account", "");
  if (!stored.empty()) return stored;
  std::random_device device;
  static const char* kHex = "0123456789abcdef";
  std::string account;
  for (int i = 0; i < 32; ++i) account += kHex[device() % 16];
  prefs->SetString("quvi_account", account);
  return account;
}

void DataTrackingManager::trackingRegister() {
  Guarded("trackingRegister", [&] {
    std::string account = GetAccount();
    Log("tracking Register:" + (context_.debugLogging ? account : std::string("<hidden>")));
  });
}

void DataTrackingManager::trackingLogin() {
  Guarded("trackingLogin", [&] {
    std::string account = GetAccount();
    Log("tracking login:" + (context_.debugLogging ? account : std::string("<hidden>")));
  });
}

void DataTrackingManager::trackingIOManualInit() {
  const IAnalyticsAppConfig* config = context_.appConfig;
  if (!config || !config->trackingIOManualInit()) return;
  Log("TrackingIO manual init!");
  if (ITrackingIO* tio = context_.vendors.trackingIO)
    Guarded("TrackingIO init", [&] { tio->Init(config->trackingIOKey(), config->GetChannelID()); });
}

void DataTrackingManager::NativeTrackEvent(const std::string& jsonData) {
  if (jsonData.empty()) return;
  EventParams parameters, atadInfoParameters;
  std::string eventName;
  try {
    nlohmann::json j = nlohmann::json::parse(jsonData);
    if (!j.is_object() || !j.contains("eventName")) return;
    const auto& name = j["eventName"];
    eventName = name.is_string() ? name.get<std::string>() : engine::JsonText(name);
    if (j.contains("parameters")) parameters = TextMembers(j["parameters"]);
    if (j.contains("atadInfoParameters")) atadInfoParameters = TextMembers(j["atadInfoParameters"]);
  } catch (const std::exception& e) {
    LogError(std::string("JavaTrackEvent Error") + e.what());
    return;
  }
  trackEvent(eventName, &parameters, &atadInfoParameters);
}

void DataTrackingManager::IOSNativeTrackEvent(const std::string& jsonData) {
  if (jsonData.empty()) return;
  EventParams parameters, atadInfoParameters;
  std::string eventName;
  try {
    nlohmann::json j = nlohmann::json::parse(jsonData);
    if (!j.is_object() || !j.contains("eventName")) return;
    auto text = [](const nlohmann::json& v) {
      return v.is_string() ? v.get<std::string>() : engine::JsonText(v);
    };
    eventName = text(j["eventName"]);
    if (j.contains("position")) parameters["position"] = text(j["position"]);
    if (j.contains("callbackInfo")) atadInfoParameters["callbackInfo"] = text(j["callbackInfo"]);
  } catch (const std::exception& e) {
    LogError(std::string("IOSrackEvent Error") + e.what());
    return;
  }
  trackEvent(eventName, &parameters, &atadInfoParameters);
}

void DataTrackingManager::TrackBase(const std::string& eventName) {
  if (!baseChannel_) return;
  Guarded("trackBase " + eventName, [&] { baseChannel_->trackBase(eventName, nullptr); });
}

void DataTrackingManager::Start() {
  EventParams screen;
  screen["ScreenWidth"] = std::to_string(context_.device ? context_.device->screenWidth() : 0);
  screen["ScreenHeight"] = std::to_string(context_.device ? context_.device->screenHeight() : 0);
  trackEvent("EnterGame", &screen, nullptr);
}

void DataTrackingManager::OnApplicationFocus(bool hasFocus) {
  TrackBase(hasFocus ? "Base_Reception" : "Base_Backstage");
}

void DataTrackingManager::OnDestroy() {
  if (destroyed_) return;
  destroyed_ = true;
  if (ITalkingData* td = context_.vendors.talkingData)
    Guarded("TalkingData stop", [&] { td->OnStop(); });
  Log("DataTrackingManager destroyed: TalkingData tracking stopped");
}

}  // namespace analytics
