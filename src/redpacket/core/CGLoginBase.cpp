/*
 * Collects the device record that register and login requests send. The values are read once, in
 * the constructor, from the environment, the device info, the network manager and the preference
 * store, so a later change to them needs a new request object.
 */
#include "redpacket/core/CGLoginBase.h"

#include "platform/core/Log.h"
#include "redpacket/core/DeviceInfo.h"
#include "redpacket/core/RedPacketEnvironment.h"
#include "redpacket/core/RedPacketNetworkManager.h"
#include "redpacket/core/RedPacketPrefs.h"

namespace quvi::cashRedPacket {

CGLoginBase::CGLoginBase(std::string path) : CGBase(std::move(path)) {
  // Set so that sending a login does not itself ask for another login in SendMessage.
  isLoginMsg = true;
  RedPacketEnvironment& env = RedPacketEnvironment::Instance();
  const DeviceInfo& info = DeviceInfo::Instance();
  device = "android";
  deviceidfa = info.DeviceIdfa;
  deviceidfv = info.DeviceIdfv;
  appversion = env.appVersion();
  deviceudid = RedPacketNetworkManager::GetUDID();
  gamePackage = RedPacketHubHooks::Instance().applicationName();
  realGamePackage = env.applicationId();
  channelId = env.channelId();
  IMEI = env.imei();
  // Only a first value: SendMessage reads the strategy again before the body is written.
  userType = UserStrategy();
  operatingSystem = info.DeviceVersion;
  deviceName = info.deviceName;
  deviceModel = info.DeviceType;
  OAID = env.oaid();
  // A missing key reads as 0 and so as false; only a stored 1 gives true.
  isActivateReYun = RedPacketPrefs::GetInt("TrackIOInit", 0) == 1;
  // Advertising ids only with debug logging on.
  if (env.debugLogging()) {
    engine::Debug::Log("deviceidfa" + deviceidfa);
    engine::Debug::Log("OAID" + OAID);
  }
  engine::Debug::Log("deviceName" + deviceName);
  engine::Debug::Log("operatingSystem" + operatingSystem);
  engine::Debug::Log("deviceModel" + deviceModel);
}

}  // namespace quvi::cashRedPacket
