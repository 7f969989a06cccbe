#include "redpacket/core/RedPacketDesktopPlugins.h"

#include <memory>
#include <mutex>
#include "platform/android/AndroidPluginRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/core/Settings.h"
#include "platform/crypto/Random.h"
#include "redpacket/core/DesktopAndroidToast.h"
#include "redpacket/core/DesktopPluginDialog.h"

namespace quvi::cashRedPacket {

namespace {
struct Target {
  std::mutex mutex;
  std::string object;
  std::string method;
};

// Delivered on the main thread in a later frame, as a plugin answer is.
void Answer(const std::string& object, const std::string& method, const std::string& text) {
  engine::MainThreadQueue::Post([object, method, text] { engine::SendMessage(object, method, text); });
}

std::string RandomHex(int digits) {
  static const char* hex = "0123456789abcdef";
  std::string out;
  for (int i = 0; i < digits; ++i) out += hex[engine::Random::Default().Range(0, 16)];
  return out;
}

std::string CaptchaPass() {
  return "{\"randstr\":\"@" + RandomHex(8) + "\",\"ticket\":\"desktop-" + RandomHex(24) + "\"}";
}
constexpr const char* kCaptchaRefused = "{\"ret\":2,\"randstr\":\"\",\"ticket\":\"\"}";

void RegisterCaptcha() {
  auto target = std::make_shared<Target>();
  auto object = std::make_shared<engine::AndroidPluginObject>("cn.quvi.game.android.VerifyCodeSDK");
  object->Method("setCallBack", [target](const engine::AndroidArgs& a) {
    std::lock_guard lock(target->mutex);
    target->object = a.String(0);
    target->method = a.String(1);
    return engine::AndroidValue();
  });
  object->Method("showView", [target](const engine::AndroidArgs&) {
    std::string to, method;
    {
      std::lock_guard lock(target->mutex);
      to = target->object;
      method = target->method;
    }
    if (to.empty()) throw std::runtime_error("showView before setCallBack");
    std::string mode = engine::Settings::Get(RedPacketDesktopPlugins::kCaptchaSetting);
    if (mode == "pass") Answer(to, method, CaptchaPass());
    else if (mode == "refuse") Answer(to, method, kCaptchaRefused);
    else if (mode == "malformed") Answer(to, method, "{\"randstr\":");
    else
      DesktopPluginDialog::Open(
          "UI/DesktopCaptchaDialog", [to, method] { engine::SendMessage(to, method, CaptchaPass()); },
          [to, method] { engine::SendMessage(to, method, kCaptchaRefused); });
    return engine::AndroidValue();
  });
  engine::AndroidPluginRegistry::Define("cn.quvi.game.android.VerifyCodeSDK")
      .StaticMethod("getInstance", [object](const engine::AndroidArgs&) { return engine::AndroidValue(object); });
}

void RegisterWeChat() {
  auto appId = std::make_shared<std::string>();
  auto object = std::make_shared<engine::AndroidPluginObject>("cn.quvi.plugin.WeChatPlugin");
  auto installed = [] { return engine::Settings::GetBool(RedPacketDesktopPlugins::kWeChatInstalledSetting, true); };
  object->Method("WechatInit", [appId](const engine::AndroidArgs& a) {
    *appId = a.String(0);
    return engine::AndroidValue();
  });
  object->Method("IsWechatInstalled", [installed](const engine::AndroidArgs&) { return engine::AndroidValue(installed()); });
  object->Method("LoginWechat", [installed](const engine::AndroidArgs& a) {
    a.Expect(4);
    std::string to = a.String(2), method = a.String(3);
    std::string code = "desktop-wx-" + RandomHex(16);
    if (!installed()) {
      Answer(to, method, RedPacketDesktopPlugins::kRefusal);
      return engine::AndroidValue();
    }
    std::string mode = engine::Settings::Get(RedPacketDesktopPlugins::kWeChatAuthSetting);
    if (mode == "allow") Answer(to, method, code);
    else if (mode == "deny") Answer(to, method, RedPacketDesktopPlugins::kRefusal);
    else
      DesktopPluginDialog::Open(
          "UI/DesktopWeChatAuth", [to, method, code] { engine::SendMessage(to, method, code); },
          [to, method] { engine::SendMessage(to, method, RedPacketDesktopPlugins::kRefusal); });
    return engine::AndroidValue();
  });
  // Pay and share are not offered on the desktop: they answer "cancelled".
  object->Method("WeChatPayReq", [](const engine::AndroidArgs& a) {
    Answer(a.String(6), a.String(7), "-2");
    return engine::AndroidValue();
  });
  object->Method("WXShareWebPage", [](const engine::AndroidArgs& a) {
    Answer(a.String(5), a.String(6), "ERR_USER_CANCEL");
    return engine::AndroidValue();
  });
  object->Method("WXShareImage", [](const engine::AndroidArgs& a) {
    Answer(a.String(3), a.String(4), "ERR_USER_CANCEL");
    return engine::AndroidValue();
  });
  engine::AndroidPluginRegistry::Define("cn.quvi.plugin.WeChatPlugin")
      .StaticMethod("getInstance", [object](const engine::AndroidArgs&) { return engine::AndroidValue(object); });
}

void RegisterToast() {
  auto object = std::make_shared<engine::AndroidPluginObject>("cn.quvi.plugin.AndroidUtils");
  object->Method("ShowTips", [](const engine::AndroidArgs& a) {
    DesktopAndroidToast::Show(a.String(0));
    return engine::AndroidValue();
  });
  engine::AndroidPluginRegistry::Define("cn.quvi.plugin.AndroidUtils")
      .StaticMethod("getInstance", [object](const engine::AndroidArgs&) { return engine::AndroidValue(object); });
}

[[maybe_unused]] const bool kDeclared = [] {
  engine::Settings::Declare(RedPacketDesktopPlugins::kCaptchaSetting, "",
                            "desktop captcha: empty shows the dialog; pass, refuse or malformed answer at once");
  engine::Settings::Declare(RedPacketDesktopPlugins::kWeChatInstalledSetting, "1",
                            "desktop WeChat plugin reports WeChat as installed");
  engine::Settings::Declare(RedPacketDesktopPlugins::kWeChatAuthSetting, "",
                            "desktop WeChat authorisation: empty shows the dialog; allow or deny answer at once");
  RedPacketDesktopPlugins::Register();
  return true;
}();
}  // namespace

void RedPacketDesktopPlugins::Register() {
  RegisterCaptcha();
  RegisterWeChat();
  RegisterToast();
}

}  // namespace quvi::cashRedPacket
