#pragma once
#include <string>

namespace quvi::cashRedPacket {

// Desktop stand-ins of the captcha, WeChat and toast plugins, registered in
// the platform's Android bridge. They answer by message to the named scene
// object, as the phone plugins do:
// - captcha "showView": a dialog (or, by "redpacket.captcha", an automatic
//   "pass", "refuse" or "malformed" answer) sends "VerifyCallBack";
// - WeChat "LoginWechat": a simulated authorisation (or, by "wechat.auth",
//   "allow" or "deny") sends "LoginCallback" with a code or "ERR_AUTH_DENIED";
//   "IsWechatInstalled" answers the setting "wechat.installed";
// - "ShowTips" of AndroidUtils shows a desktop toast.
class RedPacketDesktopPlugins {
 public:
  static constexpr const char* kCaptchaSetting = "redpacket.captcha";
  static constexpr const char* kWeChatInstalledSetting = "wechat.installed";
  static constexpr const char* kWeChatAuthSetting = "wechat.auth";
  static constexpr const char* kRefusal = "ERR_AUTH_DENIED";

  // Registers the three classes (done at start-up; again after a test removed them).
  static void Register();
};

}  // namespace quvi::cashRedPacket
