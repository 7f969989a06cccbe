/*
 * Passes login, payment and share requests to the WeChat plugin and routes its answers back to
 * stored callbacks. One component holds the shared instance; Awake registers the message handlers,
 * then fetches the plugin object and registers the application id with it. Each request names this
 * game object and the method that should receive the answer, so the registered message names and
 * the names sent must match. Plugin errors are logged here and do not reach the caller as
 * exceptions.
 */
#include "redpacket/core/WeChatComponent.h"

#include "platform/android/AndroidJavaClass.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace quvi::cashRedPacket {

REGISTER_COMPONENT(WeChatComponent);

namespace {
// A function-local static, so the reference is built at first use and does not depend on the
// initialisation order of other source files.
engine::Ref<WeChatComponent>& InstanceRef() {
  static engine::Ref<WeChatComponent> instance;
  return instance;
}

// A missing plugin object is thrown into the same handler as a failing call, so both end as one
// logged line. The caller gets no result and cannot tell that the request failed.
template <class... Args>
void CallPlugin(const std::optional<engine::AndroidJavaObject>& plugin, const std::string& method,
                const Args&... args) {
  try {
    if (!plugin) throw std::runtime_error("no plugin object");
    plugin->Call(method, args...);
  } catch (const std::exception& e) {
    engine::Debug::LogError("[RedPacket] WeChat " + method + " failed: " + e.what());
  }
}
}  // namespace

WeChatComponent* WeChatComponent::Instance() { return InstanceRef().get(); }

// Returned by reference so that the source can be replaced. Awake reads it once, so a replacement
// must be in place before the component wakes; the default yields an empty id.
std::function<std::string()>& WeChatComponent::AppIdSource() {
  static std::function<std::string()> source = [] { return std::string(); };
  return source;
}

void WeChatComponent::Awake() {
  // A second component destroys its own game object and returns before it registers handlers or
  // calls the plugin, leaving the first one in charge.
  if (auto* current = Instance(); current && current != this) {
    engine::Destroy(gameObject());
    return;
  }
  InstanceRef() = engine::Ref<WeChatComponent>(this);
  owner_ = true;
  gameObject()->SetTag(std::string(engine::GameObject::kPersistentTag));
  // The id must be read before Init, which passes it to the plugin through RegisterAppWechat.
  WXAppID = AppIdSource()();
  RegisterMessage("LoginCallback", [this](const std::string& t) { LoginCallback(t); });
  RegisterMessage("WechatPayCallback", [this](const std::string& t) { WechatPayCallback(t); });
  RegisterMessage("ShareWebPage_Callback", [this](const std::string& t) { ShareWebPage_Callback(t); });
  RegisterMessage("ShareImage_Callback", [this](const std::string& t) { ShareImage_Callback(t); });
  Init(gameObject()->name());
}

void WeChatComponent::OnDestroy() {
  // A rejected duplicate never became owner, so its destruction leaves the shared reference to the
  // working component alone.
  if (owner_ && InstanceRef().get() == this) InstanceRef().Reset();
}

void WeChatComponent::Init(const std::string& objectName) {
  engine::Debug::Log("[RedPacket] WeChat bridge on " + objectName);
  try {
    engine::AndroidJavaClass cls(javaClassStr);
    javaActive = cls.CallStatic<engine::AndroidJavaObject>(javaActiveStr);
  } catch (const std::exception& e) {
    javaActive.reset();
    engine::Debug::LogError(std::string("[RedPacket] WeChat plugin unavailable: ") + e.what());
  }
  // Stored even when the plugin is unavailable; later requests send this name as the address for
  // their answers.
  WeChatCallObjName = objectName;
  RegisterAppWechat();
}

void WeChatComponent::RegisterAppWechat() {
  // Sends the application id at most once per component. Without a plugin object the flag stays
  // false, so a later call can still register.
  if (isRegisterToWechat || !javaActive) return;
  isRegisterToWechat = true;
  CallPlugin(javaActive, "WechatInit", WXAppID);
}

// A missing plugin or a failed check reads as not installed.
bool WeChatComponent::IsWechatInstalled() {
  try {
    if (!javaActive) return false;
    return javaActive->Call<bool>("IsWechatInstalled");
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("[RedPacket] WeChat installed check failed: ") + e.what());
    return false;
  }
}

// One callback slot is kept, so a second login request replaces the callback of the first. The
// state text is handed to the plugin unchanged.
void WeChatComponent::WeChatLogin(const std::string& state, std::function<void(const std::string&)> callBack) {
  WeChatLoginResultCallback = std::move(callBack);
  CallPlugin(javaActive, "LoginWechat", WXAppID, state, WeChatCallObjName, std::string("LoginCallback"));
}

void WeChatComponent::LoginCallback(const std::string& text) {
  // The text is an authorisation code: it is never logged.
  if (WeChatLoginResultCallback) WeChatLoginResultCallback(text);
}

void WeChatComponent::WeChatPay(const std::string& appid, const std::string& mchid, const std::string& prepayid,
                                const std::string& noncestr, const std::string& timestamp,
                                const std::string& sign) {
  // The result does not come back from this call but through WechatPayCallback, which runs
  // weChatPayCallback if one is set.
  CallPlugin(javaActive, "WeChatPayReq", appid, mchid, prepayid, noncestr, timestamp, sign, WeChatCallObjName,
             std::string("WechatPayCallback"));
}

void WeChatComponent::WeChatShare_WebPage(int scene, const std::string& url, const std::string& title,
                                          const std::string& content, const std::string& thumb) {
  CallPlugin(javaActive, "WXShareWebPage", scene, url, title, content, thumb, WeChatCallObjName,
             std::string("ShareWebPage_Callback"));
}

void WeChatComponent::WeChatShare_Image(int scene, const std::string& imgData, const std::string& thumbData) {
  CallPlugin(javaActive, "WXShareImage", scene, imgData, thumbData, WeChatCallObjName,
             std::string("ShareImage_Callback"));
}

// Turns the answer into a number: "0" is success, "-1" failure and "-2" cancelled. Text such as
// "abc" makes stoi throw and is treated as -1.
void WeChatComponent::WechatPayCallback(const std::string& retCode) {
  int code = 0;
  try {
    code = std::stoi(retCode);
  } catch (const std::exception&) {
    engine::Debug::LogError("[RedPacket] WeChat pay answer unreadable");
    code = -1;
  }
  if (code == 0) engine::Debug::Log("支付成功");
  else if (code == -1) engine::Debug::Log("支付失败");
  else if (code == -2) engine::Debug::Log("支付取消");
  // Other codes, such as -5, log no outcome line but still reach the callback unchanged.
  if (weChatPayCallback) weChatPayCallback(code);
}

// The codes are compared only to choose a log line; the callback gets the original text whatever
// it is, so it must handle unknown codes itself.
void WeChatComponent::ShareWebPage_Callback(const std::string& code) {
  if (code == "ERR_OK") engine::Debug::Log("wx:网页分享成功");
  else if (code == "ERR_AUTH_DENIED" || code == "ERR_USER_CANCEL") engine::Debug::Log("wx:用户取消分享网页");
  if (weChatShareWebPageCallback) weChatShareWebPageCallback(code);
}

void WeChatComponent::ShareImage_Callback(const std::string& code) {
  if (code == "ERR_OK") engine::Debug::Log("分享成功");
  else if (code == "ERR_AUTH_DENIED" || code == "ERR_USER_CANCEL") engine::Debug::Log("用户取消分享");
  if (weChatShareImageCallback) weChatShareImageCallback(code);
}

}  // namespace quvi::cashRedPacket
