#pragma once
#include <functional>
#include <optional>
#include <string>
#include "platform/android/AndroidJavaObject.h"
#include "platform/core/Component.h"

namespace engine {
template <class T>
class FieldTable;
}

namespace quvi::cashRedPacket {

// Bridge to the WeChat plugin ("cn.quvi.plugin.WeChatPlugin"): installed
// check and login; the plugin answers "LoginCallback" to this object with the
// authorisation code or a refusal text. Pay and share are wired but unused.
class WeChatComponent : public engine::Component {
 public:
  WeChatComponent() { wantsUpdate_ = false; }

  std::string WXAppID;
  bool isRegisterToWechat = false;
  std::string javaClassStr = "cn.quvi.plugin.WeChatPlugin";
  std::string javaActiveStr = "getInstance";
  std::optional<engine::AndroidJavaObject> javaActive;
  std::string WeChatCallObjName = "WeChatComponent";
  std::function<void(const std::string&)> WeChatLoginResultCallback;
  std::function<void(int)> weChatPayCallback;
  std::function<void(const std::string&)> weChatShareTextCallback;
  std::function<void(const std::string&)> weChatShareImageCallback;
  std::function<void(const std::string&)> weChatShareWebPageCallback;

  static WeChatComponent* Instance();
  // The application id read when a component is made (the settings' WeChat id).
  static std::function<std::string()>& AppIdSource();

  void Init(const std::string& objectName);
  void RegisterAppWechat();
  bool IsWechatInstalled();
  void WeChatLogin(const std::string& state, std::function<void(const std::string&)> callBack);
  void LoginCallback(const std::string& text);
  void WeChatPay(const std::string& appid, const std::string& mchid, const std::string& prepayid,
                 const std::string& noncestr, const std::string& timestamp, const std::string& sign);
  void WeChatShare_WebPage(int scene, const std::string& url, const std::string& title, const std::string& content,
                           const std::string& thumb);
  void WeChatShare_Image(int scene, const std::string& imgData, const std::string& thumbData);
  void WechatPayCallback(const std::string& retCode);
  void ShareWebPage_Callback(const std::string& code);
  void ShareImage_Callback(const std::string& code);

  void Awake() override;
  void OnDestroy() override;

 private:
  bool owner_ = false;
};

}  // namespace quvi::cashRedPacket
