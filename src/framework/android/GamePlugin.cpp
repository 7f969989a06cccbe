#include "framework/android/GamePlugin.h"

#include <exception>

#include "framework/android/DesktopPlugins.h"
#include "framework/config/AppConfig.h"
#include "framework/config/GameConfigHelper.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/core/SystemInfo.h"

namespace framework {

namespace {

template <class F>
std::string Guarded(const char* what, F&& query) {
  try {
    return query();
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string(what) + e.what());
    return "";
  }
}

bool g_quitRequested = false;

}  // namespace

std::string GamePlugin::GetAndroidID() {
  return Guarded("GetAndroidID Error ", [] {
    std::string id = "";
    engine::Debug::Log("androidId===" + id);
    return id;
  });
}

std::string GamePlugin::GetIMEI() {
  return Guarded("GetIMEI Error ", [] {
    std::string imei = "";
    engine::Debug::Log("IMEI===" + imei);
    return imei;
  });
}

std::string GamePlugin::GetOAID() {
  return Guarded("GetOAID Error ", [] {
    std::string oaid = "";
    engine::Debug::Log("OAID===" + oaid);
    return oaid;
  });
}

std::string GamePlugin::GetLanguage() {
  return Guarded("GetLanguage Error", [] {
    std::string value = DesktopPlugins::Language();
    engine::Debug::Log("language===" + value);
    return value;
  });
}

std::string GamePlugin::GetOSVersion() {
  try {
    std::string value = DesktopPlugins::OSVersion();
    engine::Debug::Log("OSVersion===" + value);
    return value;
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("GetOSVersion Error") + e.what());
    return DesktopPlugins::OSVersion();
  }
}

std::string GamePlugin::GetCountry() {
  return Guarded("GetCountry Error", [] {
    std::string value = DesktopPlugins::Country();
    engine::Debug::Log("Country===" + value);
    return value;
  });
}

std::string GamePlugin::getAndroidMetaData(const std::string& key) {
  return Guarded("getAndroidMetaData Error ", [&] { return DesktopPlugins::MetaData(key); });
}

int GamePlugin::Dp2Px(int dp) { return dp; }
int GamePlugin::Px2Dp(int px) { return px; }
std::string GamePlugin::GetSystemCopy() { return ""; }
int GamePlugin::screenBoundsWidth() { return engine::Screen::width(); }
int GamePlugin::screenBoundsHeight() { return engine::Screen::height(); }

void GamePlugin::ShowTips(const std::string& text, int type, bool isDebug) {
  if (!isDebug) {
    const IGameConfig* config = GameConfigHelper::Instance();
    if (!config || !config->shouldOpenNativeTips()) return;
  }
  engine::Debug::Log("ShowTips(" + std::to_string(type) + "): " + text);
}

void GamePlugin::openWebView(const std::string& url, const std::string& title) { DesktopPlugins::OpenUrl(url); }

void GamePlugin::showCommentPrompt() { engine::Debug::Log("ShowComment"); }

void GamePlugin::showUpdatePrompt(bool force, const std::string& title, const std::string& desc, const std::string& url) {
  engine::Debug::Log("showUpdatePrompt: " + title);
}

std::string GamePlugin::SystemLanguage() { return DesktopPlugins::Locale(); }

std::string GamePlugin::PackageIdentifier() {
  return engine::SystemInfo::identifier();
}

void GamePlugin::RequestQuit() {
  g_quitRequested = true;
  engine::Debug::LogError("the app is asked to quit: fix the application configuration");
}

}  // namespace framework
