#include "redpacket/core/RedPacketEnvironment.h"

#include <fstream>
#include <sstream>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/core/SystemInfo.h"
#include "framework/android/DeviceUtils.h"
#include "framework/android/GamePlugin.h"
#include "framework/config/AppConfig.h"
#include "platform/json/Json.h"
#include "redpacket/core/RedPacketNetworkManager.h"

namespace quvi::cashRedPacket {
namespace {

std::string& SignKeyValue() {
  static std::string key;
  return key;
}

// A plugin answer, or empty text when the plugin refuses (as on a phone without it).
std::string Safe(const std::function<std::string()>& query) {
  try {
    return query();
  } catch (const std::exception& e) {
    engine::Debug::LogWarning(std::string("[RedPacket] device query failed: ") + e.what());
    return {};
  }
}

RedPacketEnvironment Defaults() {
  RedPacketEnvironment e;
  e.currentTimeMillis = [] { return engine::Clock::Current().NowMs(); };
  e.signKey = [] {
    const std::string& loaded = SignKeyValue();
    return loaded.empty() ? framework::AppConfig::Instance().quviMd5Key : loaded;
  };
  e.channelId = [] { return Safe([] { return framework::AppConfig::Instance().GetChannelID(); }); };
  e.appVersion = [] { return engine::SystemInfo::version(); };
  e.applicationId = [] { return Safe([] { return framework::GamePlugin::PackageIdentifier(); }); };
  e.imei = [] { return Safe([] { return framework::GamePlugin::GetIMEI(); }); };
  e.oaid = [] { return Safe([] { return framework::GamePlugin::GetOAID(); }); };
  e.androidId = [] { return Safe([] { return framework::GamePlugin::GetAndroidID(); }); };
  e.deviceIdfa = [] { return Safe([] { return framework::DeviceUtils::getDeviceIdfa(); }); };
  e.deviceModel = [] { return engine::SystemInfo::deviceModel(); };
  e.deviceName = [] { return engine::SystemInfo::deviceName(); };
  e.osVersion = [] { return engine::SystemInfo::operatingSystem(); };
  e.engineDeviceId = [] { return engine::SystemInfo::deviceUniqueIdentifier(); };
  e.systemLanguageChinese = [] { return framework::AppConfig::lang() == "cn"; };
  e.debugLogging = [] { return framework::AppConfig::Instance().debug; };
  return e;
}

std::string ReadSetting(const std::string& file, const char* key) {
  std::ifstream in(file);
  if (!in) return {};
  std::stringstream text;
  text << in.rdbuf();
  std::optional<engine::json> json = engine::ParseJson(text.str());
  if (!json || !json->is_object()) return {};
  auto it = json->find(key);
  if (it == json->end() || !it->is_string()) return {};
  return it->get<std::string>();
}

const bool kDeclared =
    engine::Settings::Declare("redpacket.transportKey", "", "red-packet transport key (default: Configs/RedPacketSettings.json)") &&
    engine::Settings::Declare("redpacket.signKey", "", "request-signing key (default: quviMd5Key of Configs/AppConfig.json)");

}  // namespace

RedPacketEnvironment& RedPacketEnvironment::Instance() {
  static RedPacketEnvironment env = Defaults();
  return env;
}

void RedPacketEnvironment::Reset() { Instance() = Defaults(); }

bool RedPacketEnvironment::LoadKeys(const std::string& dataDir) {
  // A setting overrides the file; neither value is ever logged.
  std::string transport = engine::Settings::Get("redpacket.transportKey");
  if (transport.empty()) transport = ReadSetting(dataDir + "/Configs/RedPacketSettings.json", "transportKey");
  std::string sign = engine::Settings::Get("redpacket.signKey");
  if (sign.empty()) sign = ReadSetting(dataDir + "/Configs/AppConfig.json", "quviMd5Key");
  if (transport.empty()) engine::Debug::LogError("red-packet transport key missing from Configs/RedPacketSettings.json");
  if (sign.empty()) engine::Debug::LogError("request-signing key missing from Configs/AppConfig.json");
  RedPacketNetworkManager::SetSecretKey(transport);
  SignKeyValue() = sign;
  return !transport.empty() && !sign.empty();
}

}  // namespace quvi::cashRedPacket
