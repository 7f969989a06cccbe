#pragma once
#include <string>

namespace framework {

// The app's facade over the Android side: device ids, manifest meta-data, the
// native toast, the in-app web view and the rating prompt. Every call goes
// through the Android bridge; on the desktop, plugin classes of our own answer
// (see DesktopPlugins). The getters catch failures, log them and answer "".
class GamePlugin {
 public:
  static constexpr const char* GamePluginClass = "cn.quvi.plugin.GamePlugin";
  static constexpr const char* WebViewPluginClass = "cn.quvi.game.android.WebViewPlugin";

  // Identifiers.
  static std::string GetAndroidID();
  static std::string GetIMEI();
  static std::string GetOAID();
  static std::string GetIdfv() { return ""; }

  // Device and text.
  static std::string GetLanguage();
  static std::string GetOSVersion();
  static std::string GetCountry();
  // The manifest meta-data entry; "" when absent or on failure.
  static std::string getAndroidMetaData(const std::string& key);
  static int Dp2Px(int dp);
  static int Px2Dp(int px);
  static std::string GetSystemCopy();
  static int screenBoundsWidth();
  static int screenBoundsHeight();
  static void AVAudioSession(int state) {}

  // Shows the plugin's toast. Unless isDebug, only once the remote
  // configuration is in and switches native tips on.
  static void ShowTips(const std::string& text, int type, bool isDebug = false);
  // Opens an in-app web page (the desktop browser for http and https).
  static void openWebView(const std::string& url, const std::string& title);
  // Asks the player to rate the app.
  static void showCommentPrompt();
  static void showUpdatePrompt(bool force, const std::string& title, const std::string& desc, const std::string& url);

  // The system language the app starts with ("zh-Hans", "en-US", ...).
  static std::string SystemLanguage();
  // The app's package identifier.
  static std::string PackageIdentifier();
  // Asks the app to quit at the end of the frame.
  static void RequestQuit();
  static bool QuitRequested();
};

}  // namespace framework
