/*
 * Forwards the app's device queries and native prompts to Java objects, which are looked up again
 * on each call instead of being held. Most text queries run inside Guarded, which turns a failure
 * into a logged "", while the int conversions and the prompts let an exception reach the caller.
 * Some answers come from DesktopPlugins, Screen or SystemInfo instead of the plugin objects. The
 * only state kept here is the quit flag, which RequestQuit sets and QuitRequested reports.
 */
#include "framework/android/GamePlugin.h"

#include <exception>

#include "framework/android/DesktopPlugins.h"
#include "framework/config/GameConfigHelper.h"
#include "platform/android/AndroidJavaClass.h"
#include "platform/android/AndroidJavaObject.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/core/SystemInfo.h"

namespace framework {

namespace {

engine::AndroidJavaObject GamePluginInstance() {
  return engine::AndroidJavaClass(GamePlugin::GamePluginClass).CallStatic<engine::AndroidJavaObject>("getInstance");
}

engine::AndroidJavaObject WebViewPluginInstance() {
  return engine::AndroidJavaClass(GamePlugin::WebViewPluginClass).CallStatic<engine::AndroidJavaObject>("getInstance");
}

// Read on every use, so a query works with the activity that is current at that moment.
engine::AndroidJavaObject CurrentActivity() {
  return engine::AndroidJavaClass(DesktopPlugins::PlayerClass).GetStatic<engine::AndroidJavaObject>("currentActivity");
}

// Runs a query; a failure is logged with the prefix and answers "".
template <class F>
std::string Guarded(const char* prefix, F&& query) {
  // The query runs inside the try, so a throw at any step of its chain of calls ends here. Only
  // exceptions derived from std::exception are caught. The prefix and the message are joined as
  // they are, so any space between them has to be part of the prefix.
  try {
    return query();
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string(prefix) + e.what());
    return "";
  }
}

// Nothing here sets this back to false, so one request holds for the rest of the process.
bool g_quitRequested = false;

}  // namespace

std::string GamePlugin::GetAndroidID() {
  return Guarded("GetAndroidID Error ", [] {
    engine::AndroidJavaObject resolver = CurrentActivity().Call<engine::AndroidJavaObject>("getContentResolver");
    std::string id = engine::AndroidJavaClass("android.provider.Settings$Secure")
                         .CallStatic<std::string>("getString", resolver, "android_id");
    engine::Debug::Log("androidId===" + id);
    return id;
  });
}

std::string GamePlugin::GetIMEI() {
  return Guarded("GetIMEI Error ", [] {
    engine::AndroidJavaObject context = CurrentActivity().Call<engine::AndroidJavaObject>("getApplicationContext");
    // The service name is read from the Context class's own constant, then passed to
    // getSystemService to get the telephony object.
    std::string service = engine::AndroidJavaClass("android.content.Context").GetStatic<std::string>("TELEPHONY_SERVICE");
    engine::AndroidJavaObject telephony = context.Call<engine::AndroidJavaObject>("getSystemService", service);
    std::string imei = telephony.Call<std::string>("getDeviceId");
    engine::Debug::Log("IMEI===" + imei);
    return imei;
  });
}

std::string GamePlugin::GetOAID() {
  return Guarded("GetOAID Error ", [] {
    // This method is called on the activity itself, not on the plugin instance, so the activity's
    // class has to provide it.
    std::string oaid = CurrentActivity().Call<std::string>("GetOAID");
    engine::Debug::Log("OAID===" + oaid);
    return oaid;
  });
}

std::string GamePlugin::GetLanguage() {
  return Guarded("GetLanguage Error", [] {
    std::string value = GamePluginInstance().Call<std::string>("GetLanguage");
    engine::Debug::Log("language===" + value);
    return value;
  });
}

// Has its own try instead of using Guarded because the fallback differs: on failure the caller
// gets SystemInfo's operating system text, not "".
std::string GamePlugin::GetOSVersion() {
  try {
    std::string value = GamePluginInstance().Call<std::string>("GetOSVersion");
    engine::Debug::Log("OSVersion===" + value);
    return value;
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("GetOSVersion Error") + e.what());
    return engine::SystemInfo::operatingSystem();
  }
}

std::string GamePlugin::GetCountry() {
  return Guarded("GetCountry Error", [] {
    std::string value = GamePluginInstance().Call<std::string>("GetCountry");
    engine::Debug::Log("Country===" + value);
    return value;
  });
}

std::string GamePlugin::getAndroidMetaData(const std::string& key) {
  return Guarded("getAndroidMetaData Error ", [&] {
    return engine::AndroidJavaClass(GamePluginClass).CallStatic<std::string>("getAndroidMetaData", key);
  });
}

int GamePlugin::Dp2Px(int dp) { return GamePluginInstance().Call<int>("Dp2Px", dp); }
int GamePlugin::Px2Dp(int px) { return GamePluginInstance().Call<int>("Px2Dp", px); }
std::string GamePlugin::GetSystemCopy() { return DesktopPlugins::Clipboard(); }
int GamePlugin::screenBoundsWidth() { return engine::Screen::width(); }
int GamePlugin::screenBoundsHeight() { return engine::Screen::height(); }

void GamePlugin::ShowTips(const std::string& text, int type, bool isDebug) {
  // A debug tip skips the configuration check, so AppConfig::Instance() can show its debug notice
  // before any game configuration exists. Other tips are dropped silently while the configuration
  // is null or has native tips off.
  if (!isDebug) {
    const IGameConfig* config = GameConfigHelper::Instance();
    if (!config || !config->shouldOpenNativeTips()) return;
  }
  GamePluginInstance().Call("ShowTips", text, type);
}

void GamePlugin::openWebView(const std::string& url, const std::string& title) {
  WebViewPluginInstance().Call("openWebView", url, title);
}

void GamePlugin::showCommentPrompt() { WebViewPluginInstance().Call("ShowComment"); }

void GamePlugin::showUpdatePrompt(bool force, const std::string& title, const std::string& desc, const std::string& url) {
  WebViewPluginInstance().Call("ShowUpdate", force, title, desc, url);
}

std::string GamePlugin::SystemLanguage() { return DesktopPlugins::Locale(); }

std::string GamePlugin::PackageIdentifier() { return engine::SystemInfo::identifier(); }

void GamePlugin::RequestQuit() {
  // Only records the request. The app goes on running until whoever polls QuitRequested() acts on
  // it, so code after this call still executes.
  g_quitRequested = true;
  engine::Debug::LogError("the app is asked to quit: fix the application configuration");
}

bool GamePlugin::QuitRequested() { return g_quitRequested; }

}  // namespace framework
