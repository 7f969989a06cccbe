#pragma once
#include "redpacket/core/CGBase.h"

namespace quvi::cashRedPacket {

// Base of the login family (register and login): carries the device record.
// The body's "userType" is the base field, written once.
class CGLoginBase : public CGBase {
 public:
  explicit CGLoginBase(std::string path);

  std::string device;
  std::string deviceidfa;
  std::string deviceidfv;
  std::string appversion;
  std::string deviceudid;
  std::string gamePackage;
  std::string realGamePackage;
  std::string channelId;
  std::string IMEI;
  std::string operatingSystem;
  std::string deviceName;
  std::string deviceModel;
  std::string OAID;
  bool isActivateReYun = false;

  JSON_FIELDS_IN_CLASS(CGLoginBase, CGBase, device, deviceidfa, deviceidfv, appversion, deviceudid, gamePackage,
                       realGamePackage, channelId, IMEI, operatingSystem, deviceName, deviceModel, OAID,
                       isActivateReYun)
};

}  // namespace quvi::cashRedPacket
