#include "redpacket/core/RedPacketEnvironment.h"

#include <fstream>
#include <sstream>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/json/Json.h"
#include "redpacket/core/RedPacketNetworkManager.h"

namespace quvi::cashRedPacket {
namespace {

std::string& SignKeyValue() {
  static std::string key;
  return key;
}

RedPacketEnvironment Defaults() {
  RedPacketEnvironment e;
  e.currentTimeMillis = [] { return engine::Clock::Current().NowMs(); };
  e.signKey = [] { return SignKeyValue(); };
  e.channelId = [] { return std::string("default"); };
  e.appVersion = [] { return std::string("1.0.0"); };
  e.applicationId = [] { return std::string("com.hexmerge.game"); };
  e.imei = [] { return std::string(); };
  e.oaid = [] { return std::string(); };
  e.androidId = [] { return std::string(); };
  e.deviceIdfa = [] { return std::string(); };
  e.deviceModel = [] { return std::string("desktop"); };
  e.deviceName = [] { return std::string("desktop"); };
  e.osVersion = [] { return std::string("Linux"); };
  e.engineDeviceId = [] { return std::string(); };
  e.systemLanguageChinese = [] { return true; };
  e.debugLogging = [] { return false; };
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
