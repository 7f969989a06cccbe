#pragma once
#include <string>

namespace framework {

// Device identifiers without failure handling: a failure of the query reaches the caller.
class DeviceUtils {
 public:
  // The Android id ("" on a device without one, such as the desktop).
  static std::string getDeviceIdfa();
  // The platform's device unique identifier.
  static std::string getDeviceUDID();
};

}  // namespace framework
