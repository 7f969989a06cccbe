#include "framework/android/DeviceUtils.h"

#include "platform/core/SystemInfo.h"

namespace framework {

std::string DeviceUtils::getDeviceIdfa() { return ""; }

std::string DeviceUtils::getDeviceUDID() { return engine::SystemInfo::deviceUniqueIdentifier(); }

}  // namespace framework
