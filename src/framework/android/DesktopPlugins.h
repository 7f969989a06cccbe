#pragma once
#include <functional>
#include <string>

namespace framework {

// The desktop's answers to the Android plugin calls: no Android id, IMEI or
// OAID; language and country from the locale; the kernel's OS version;
// manifest meta-data from "manifest-meta.json" in the state directory; toasts,
// the rating prompt and web pages shown on the desktop.
class DesktopPlugins {
 public:
  static constexpr const char* MetaDataFile = "manifest-meta.json";
  // The engine's player class, whose static field "currentActivity" is the app's activity.
  static constexpr const char* PlayerClass = "com.hexmerge.engine.Player";

  // Registers the desktop plugin classes with the bridge (done at start-up).
  static void DefinePluginClasses();
  static std::string Clipboard();

  // The meta-data entry from the settings file; without the file, "ZVShow" is
  // "1" (desktop builds log) and every other key is "".
  static std::string MetaData(const std::string& key);
  static std::string Locale();
  static std::string Language();
  static std::string Country();
  static std::string OSVersion();

  // Opens an http or https address in the desktop browser, started directly
  // (no shell); any other scheme is refused with a log line. False when refused.
  static bool OpenUrl(const std::string& url);
  // Tests: receive the addresses instead of starting a browser.
  static void SetBrowserForTests(std::function<void(const std::string&)> browser);
};

}  // namespace framework
