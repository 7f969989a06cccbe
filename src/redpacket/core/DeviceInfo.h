#pragma once
#include <string>

namespace quvi::cashRedPacket {

// The device as the login family reports it; made at its first use and kept
// for the run.
struct DeviceInfo {
  std::string Device = "android";
  std::string DeviceType;     // device model
  std::string DeviceVersion;  // operating-system text
  std::string DeviceUDID;     // the engine's unique device identifier
  std::string DeviceIdfa;     // advertising id
  std::string AppVersion;
  std::string deviceName;
  std::string DeviceIdfv;     // Android id

  static const DeviceInfo& Instance();
};

}  // namespace quvi::cashRedPacket
