#pragma once
#include <string>

#include "platform/android/AndroidJavaObject.h"

namespace framework {

// Device identifiers without failure handling: a failure of the query reaches the caller.
class DeviceUtils {
 public:
  // The Android id ("" on a device without one, such as the desktop).
  static std::string getDeviceIdfa();
  // The platform's device unique identifier.
  static std::string getDeviceUDID();
  // The current activity's application context.
  static engine::AndroidJavaObject getApplicationContext();
};

}  // namespace framework
