#include "framework/android/DeviceUtils.h"

#include <fstream>
#include <sstream>

#include "platform/crypto/Md5.h"

namespace framework {

std::string DeviceUtils::getDeviceIdfa() { return ""; }

std::string DeviceUtils::getDeviceUDID() {
  // The desktop's stable machine id, hashed so the raw id never leaves the machine.
  for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
    std::ifstream in(path);
    std::string id;
    if (in && std::getline(in, id) && !id.empty()) return engine::Md5::Hex(id);
  }
  return "";
}

}  // namespace framework
