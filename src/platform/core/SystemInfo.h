#pragma once
#include <string>

namespace engine {

// What the engine reports about the app and the device: product name,
// package identifier and version of the app, and the device's unique id,
// model, name and operating system. Each has a setting (--config) so tests
// and desktop runs can pose as a given device; the defaults are the desktop's.
class SystemInfo {
 public:
  static std::string productName();       // "app.productName"
  static std::string identifier();        // "app.identifier"
  static std::string version();           // "app.version"
  static std::string deviceModel();       // "device.model"
  static std::string deviceName();        // "device.name"
  static std::string operatingSystem();   // "device.os", else the kernel's name and release
  // "device.udid", else a random id made once and kept in the state
  // directory (file "device_id"), so it stays the same across runs.
  static std::string deviceUniqueIdentifier();
  // Forgets the cached id (tests that switch state directories).
  static void ResetCache();
};

}  // namespace engine
