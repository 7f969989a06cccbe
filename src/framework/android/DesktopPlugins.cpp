/*
 * Stands in for the Java side of the Android bridge: at static initialisation it registers plugin
 * classes whose methods are lambdas, and those call the static helpers below when the app invokes
 * them. Language and country are both cut from one locale string, meta-data is read from a JSON
 * file, and toasts and the rating prompt go to DesktopDialogs. Web pages pass an address check and
 * then go to a spawned browser process or to the override set by tests.
 */
#include "framework/android/DesktopPlugins.h"

#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "framework/android/DesktopDialogs.h"
#include "platform/android/AndroidPluginObject.h"
#include "platform/android/AndroidPluginRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Settings.h"
#include "platform/json/Json.h"

// POSIX leaves this declaration to the program; it is passed to posix_spawnp so that the browser
// inherits the environment, including the display variables it needs.
extern char** environ;

namespace framework {

namespace {

// Holds the test override in a function-local static, so it is constructed on first use. While it
// is empty, OpenUrl starts the real browser.
std::function<void(const std::string&)>& BrowserOverride() {
  static std::function<void(const std::string&)> browser;
  return browser;
}

const bool kLanguageDeclared = engine::Settings::Declare(
    "system.language", "", "system language seen by the app (zh-Hans, en-US, ...); empty: the desktop locale");
const bool kBrowserDeclared =
    engine::Settings::Declare("desktop.browser", "xdg-open", "program that opens web pages (started without a shell)");

bool IsWebAddress(const std::string& url) {
  auto startsWith = [&](const char* scheme) {
    size_t n = std::char_traits<char>::length(scheme);
    if (url.size() <= n) return false;
    for (size_t i = 0; i < n; ++i)
      if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    return true;
  };
  if (!startsWith("http://") && !startsWith("https://")) return false;
  for (unsigned char c : url)
    if (c < 0x21 || c == 0x7f) return false;  // no spaces or control characters
  return true;
}

// Initialising this constant performs the registration, so the classes are defined without an
// explicit call. The helpers read settings and environment only when a plugin method runs, not at
// this point.
const bool kRegistered = [] {
  DesktopPlugins::DefinePluginClasses();
  return true;
}();

}  // namespace

void DesktopPlugins::DefinePluginClasses() {
  using engine::AndroidArgs;
  using engine::AndroidValue;

  // The lambda behind getInstance captures this shared pointer, which keeps the object alive after
  // this function returns and gives every caller the same instance.
  auto game = std::make_shared<engine::AndroidPluginObject>("cn.quvi.plugin.GamePlugin");
  game->Method("ShowTips", [](const AndroidArgs& a) {
        // The type argument is optional; a call with the text alone gets type 0, the short toast.
        DesktopDialogs::ShowToast(a.String(0), a.size() > 1 ? a.Int(1) : 0);
        return AndroidValue();
      })
      .Method("GetLanguage", [](const AndroidArgs&) { return AndroidValue(Language()); })
      .Method("GetOSVersion", [](const AndroidArgs&) { return AndroidValue(OSVersion()); })
      .Method("GetCountry", [](const AndroidArgs&) { return AndroidValue(Country()); })
      // The desktop window counts one pixel per density-independent pixel.
      .Method("Dp2Px", [](const AndroidArgs& a) { return AndroidValue(a.Int(0)); })
      .Method("Px2Dp", [](const AndroidArgs& a) { return AndroidValue(a.Int(0)); });
  engine::AndroidPluginRegistry::Define("cn.quvi.plugin.GamePlugin")
      .StaticMethod("getInstance", [game](const AndroidArgs&) { return AndroidValue(game); })
      .StaticMethod("getAndroidMetaData", [](const AndroidArgs& a) { return AndroidValue(MetaData(a.String(0))); });

  auto web = std::make_shared<engine::AndroidPluginObject>("cn.quvi.game.android.WebViewPlugin");
  web->Method("openWebView", [](const AndroidArgs& a) {
        OpenUrl(a.String(0));
        return AndroidValue();
      })
      .Method("ShowComment", [](const AndroidArgs&) {
        DesktopDialogs::ShowRatingPrompt();
        return AndroidValue();
      })
      .Method("ShowUpdate", [](const AndroidArgs& a) {
        engine::Debug::Log("update prompt: " + a.String(1));
        return AndroidValue();
      });
  engine::AndroidPluginRegistry::Define("cn.quvi.game.android.WebViewPlugin")
      .StaticMethod("getInstance", [web](const AndroidArgs&) { return AndroidValue(web); });

  // The activity: a desktop has no Android id, IMEI or OAID.
  auto resolver = std::make_shared<engine::AndroidPluginObject>("android.content.ContentResolver");
  auto telephony = std::make_shared<engine::AndroidPluginObject>("android.telephony.TelephonyManager");
  telephony->Method("getDeviceId", [](const AndroidArgs&) { return AndroidValue(std::string()); });
  auto context = std::make_shared<engine::AndroidPluginObject>("android.content.Context");
  // Only "phone" is answered with an object, and it has to match the TELEPHONY_SERVICE value
  // defined at the end of this function; other service names get an empty value.
  context->Method("getSystemService", [telephony](const AndroidArgs& a) {
    if (a.String(0) == "phone") return AndroidValue(telephony);
    return AndroidValue();
  });
  auto activity = std::make_shared<engine::AndroidPluginObject>("android.app.Activity");
  activity->Method("getContentResolver", [resolver](const AndroidArgs&) { return AndroidValue(resolver); })
      .Method("getApplicationContext", [context](const AndroidArgs&) { return AndroidValue(context); })
      .Method("GetOAID", [](const AndroidArgs&) { return AndroidValue(std::string()); });
  engine::AndroidPluginRegistry::Define(PlayerClass).StaticField("currentActivity", AndroidValue(activity));
  engine::AndroidPluginRegistry::Define("android.provider.Settings$Secure")
      .StaticMethod("getString", [](const AndroidArgs& a) {
        a.Object(0);  // the content resolver
        return AndroidValue(std::string());
      });
  engine::AndroidPluginRegistry::Define("android.content.Context").StaticField("TELEPHONY_SERVICE", AndroidValue("phone"));
}

std::string DesktopPlugins::Clipboard() { return ""; }

std::string DesktopPlugins::MetaData(const std::string& key) {
  std::string path = engine::Paths::Join(engine::Paths::StateDir(), MetaDataFile);
  // The file is opened anew on each call, so an edit shows at the next lookup. The "1" for
  // "ZVShow" applies only when the file cannot be opened; a readable file without that key gives
  // "".
  std::ifstream in(path, std::ios::binary);
  if (!in) return key == "ZVShow" ? "1" : "";
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  std::optional<engine::json> doc = engine::ParseJson(text.str(), &error);
  if (!doc || !doc->is_object()) {
    engine::Debug::LogError("DesktopPlugins: " + path + " is not a JSON object: " + error);
    return "";
  }
  auto it = doc->find(key);
  if (it == doc->end() || it->is_null()) return "";
  // Strings come back without quotes and other values as their JSON text, so both "12" and 12 in
  // the file give 12.
  return it->is_string() ? it->get<std::string>() : engine::JsonText(*it);
}

std::string DesktopPlugins::Locale() {
  std::string language = engine::Settings::Get("system.language");
  if (!language.empty()) return language;
  // The variables are tried in the order of POSIX precedence, skipping unset, empty, "C" and
  // "POSIX" values. With LC_ALL unset, LC_MESSAGES=C and LANG=de_DE.UTF-8 the result is
  // "de_DE.UTF-8"; the encoding stays on, and Language and Country cut it off.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value && *value && std::string(value) != "C" && std::string(value) != "POSIX") return value;
  }
  return "en_US";
}

std::string DesktopPlugins::Language() {
  std::string locale = Locale();
  // "zh_CN.UTF-8" is cut at index 2 to "zh". Without a separator end is npos, and substr returns
  // the whole locale.
  size_t end = locale.find_first_of("_-.@");
  return locale.substr(0, end);
}

std::string DesktopPlugins::Country() {
  std::string locale = Locale();
  size_t start = locale.find_first_of("_-");
  if (start == std::string::npos) return "";
  size_t end = locale.find_first_of(".@", start);
  // For "zh_CN.UTF-8" start is 2 and end is 5, so two characters from index 3 give "CN"; with no
  // encoding or modifier the rest of the string is taken.
  return locale.substr(start + 1, end == std::string::npos ? std::string::npos : end - start - 1);
}

std::string DesktopPlugins::OSVersion() {
  utsname info{};
  if (uname(&info) != 0) return "";
  return std::string(info.sysname) + " " + info.release;
}

// The address check comes first, so it applies to the test override as well. True means that the
// address was handed over or the program started, not that a page was displayed.
bool DesktopPlugins::OpenUrl(const std::string& url) {
  if (!IsWebAddress(url)) {
    engine::Debug::LogWarning("WebViewPlugin: refused to open \"" + url + "\": only http and https addresses open");
    return false;
  }
  if (BrowserOverride()) {
    BrowserOverride()(url);
    return true;
  }
  std::string program = engine::Settings::Get("desktop.browser", "xdg-open");
  // The address is a single argument and no shell parses it, so characters such as & and ; reach
  // the program unchanged. argv[0] needs a writable pointer, hence the local copy of the program
  // name.
  char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
  pid_t pid = 0;
  // posix_spawnp looks the program up in PATH and returns the error number itself instead of
  // setting errno, so rc is what must be tested.
  int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
  if (rc != 0) {
    engine::Debug::LogError("WebViewPlugin: cannot start " + program + " to open " + url);
    return false;
  }
  engine::Debug::Log("WebViewPlugin: opened " + url);
  // Reap the launcher without blocking the frame; it exits once the browser took the address.
  std::thread([pid] {
    // An exited child stays a zombie until it is waited for. The thread holds its own copy of pid,
    // so it can outlive this call.
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
  return true;
}

// Passing an empty function removes the override and brings back the real browser.
void DesktopPlugins::SetBrowserForTests(std::function<void(const std::string&)> browser) {
  BrowserOverride() = std::move(browser);
}

}  // namespace framework
