#include "platform/core/SystemInfo.h"

#include <sys/utsname.h>

#include <algorithm>
#include <fstream>
#include <random>

#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Settings.h"

namespace engine {
namespace {

const bool kDeclared =
    Settings::Declare("app.productName", "六角合成", "product name the app reports") &&
    Settings::Declare("app.identifier", "com.hexmerge.game", "package identifier the app reports") &&
    Settings::Declare("app.version", "1.0.0", "version text the app reports") &&
    Settings::Declare("device.model", "Desktop PC", "device model the app reports") &&
    Settings::Declare("device.name", "desktop", "device name the app reports") &&
    Settings::Declare("device.os", "", "operating-system text (default: the kernel's)") &&
    Settings::Declare("device.udid", "", "device unique id (default: one kept in the state dir)");

std::string& CachedId() {
  static std::string id;
  return id;
}

bool IsId(const std::string& s) {
  return s.size() == 32 && std::all_of(s.begin(), s.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

std::string NewId() {
  std::random_device rd;
  static const char* hex = "0123456789abcdef";
  std::string id;
  for (int i = 0; i < 32; ++i) id += hex[rd() & 15];
  return id;
}

}  // namespace

std::string SystemInfo::productName() { return Settings::Get("app.productName"); }
std::string SystemInfo::identifier() { return Settings::Get("app.identifier"); }
std::string SystemInfo::version() { return Settings::Get("app.version"); }
std::string SystemInfo::deviceModel() { return Settings::Get("device.model"); }
std::string SystemInfo::deviceName() { return Settings::Get("device.name"); }

std::string SystemInfo::operatingSystem() {
  std::string os = Settings::Get("device.os");
  if (!os.empty()) return os;
  utsname u{};
  if (uname(&u) != 0) return "Linux";
  return std::string(u.sysname) + " " + u.release;
}

std::string SystemInfo::deviceUniqueIdentifier() {
  std::string forced = Settings::Get("device.udid");
  if (!forced.empty()) return forced;
  std::string& id = CachedId();
  if (!id.empty()) return id;
  const std::string path = Paths::Join(Paths::StateDir(), "device_id");
  {
    std::ifstream in(path);
    std::string stored;
    if (in && std::getline(in, stored) && IsId(stored)) return id = stored;
    if (in) Debug::LogWarning("device id file " + path + " is damaged; making a new id");
  }
  id = NewId();
  Paths::EnsureDirectory(Paths::StateDir());
  std::ofstream out(path, std::ios::trunc);
  if (!(out << id << "\n")) Debug::LogWarning("cannot store the device id in " + path);
  return id;
}

void SystemInfo::ResetCache() { CachedId().clear(); }

}  // namespace engine
