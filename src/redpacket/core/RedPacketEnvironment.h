#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace quvi::cashRedPacket {

// What the red-packet core reads from the layers below it: the clock, the
// application configuration, the device and the plugin bridge. Each entry
// defaults to the engine's and framework's answer and can be replaced (by a
// test, or a desktop run posing as a device).
struct RedPacketEnvironment {
  // Milliseconds since 1970-01-01 UTC.
  std::function<int64_t()> currentTimeMillis;
  // The request-signing key of the application configuration.
  std::function<std::string()> signKey;
  std::function<std::string()> channelId;
  std::function<std::string()> appVersion;
  // The application identifier (Android package name).
  std::function<std::string()> applicationId;
  std::function<std::string()> imei;
  std::function<std::string()> oaid;
  std::function<std::string()> androidId;
  std::function<std::string()> deviceIdfa;
  std::function<std::string()> deviceModel;
  std::function<std::string()> deviceName;
  std::function<std::string()> osVersion;
  std::function<std::string()> engineDeviceId;
  // System language is Chinese (any script).
  std::function<bool()> systemLanguageChinese;
  // Debug logging switched on (device and advertising ids are logged only then).
  std::function<bool()> debugLogging;

  static RedPacketEnvironment& Instance();
  // Back to the desktop defaults.
  static void Reset();

  // Reads the transport key and the signing key: the settings
  // "redpacket.transportKey" / "redpacket.signKey" when set, else the files
  // under `dataDir` ("Configs/RedPacketSettings.json", the application
  // configuration's "quviMd5Key"). Returns false, with a log line, when
  // either is missing. Without it the signing key is the loaded application
  // configuration's.
  static bool LoadKeys(const std::string& dataDir);
};

}  // namespace quvi::cashRedPacket
