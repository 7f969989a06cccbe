/*
 * Takes a snapshot of the device values from RedPacketEnvironment on the first call and returns
 * that same object afterwards.
 */
#include "redpacket/core/DeviceInfo.h"

#include "redpacket/core/RedPacketEnvironment.h"

namespace quvi::cashRedPacket {

const DeviceInfo& DeviceInfo::Instance() {
  // The environment must hold its final values before the first call, since later changes to it
  // are not picked up here.
  static const DeviceInfo info = [] {
    RedPacketEnvironment& env = RedPacketEnvironment::Instance();
    DeviceInfo d;
    d.DeviceType = env.deviceModel();
    d.DeviceVersion = env.osVersion();
    d.DeviceUDID = env.engineDeviceId();
    d.DeviceIdfa = env.deviceIdfa();
    d.AppVersion = env.appVersion();
    d.deviceName = env.deviceName();
    d.DeviceIdfv = env.androidId();
    return d;
  }();
  return info;
}

}  // namespace quvi::cashRedPacket
