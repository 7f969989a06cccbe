/*
 * Shows the native captcha and hands its answer to the caller. The message handler is registered
 * first, then the plugin is told which object and method to answer. ShowView stores the caller's
 * two handlers, and the later message is parsed and sent to one of them. There is one pair of
 * handlers, so a new ShowView replaces the previous pair.
 */
#include "redpacket/core/VerifyCodeSDK.h"

#include "platform/android/AndroidJavaClass.h"
#include "platform/core/Log.h"
#include "platform/json/Json.h"

namespace quvi::cashRedPacket {

void VerifyCodeSDK::OnCreatedValidly() {
  RegisterMessage(kCallbackMethod, [this](const std::string& text) { VerifyCallBack(text); });
  Init();
}

void VerifyCodeSDK::Init() {
  try {
    engine::AndroidJavaClass cls(kJavaClass);
    VerifyCodeSDKInstance = cls.CallStatic<engine::AndroidJavaObject>("getInstance");
    VerifyCodeSDKInstance->Call("setCallBack", gameObject()->name(), std::string(kCallbackMethod));
  } catch (const std::exception& e) {
    // Also drops an object that was obtained but refused the callback setup, so a held object is
    // one whose setup call did not throw.
    VerifyCodeSDKInstance.reset();
    engine::Debug::LogError(std::string("[RedPacket] captcha plugin unavailable: ") + e.what());
  }
}

void VerifyCodeSDK::ShowView(std::function<void(const CaptchaData&)> callBack, std::function<void()> onFail) {
  // The handlers are stored before the view is requested, so an answer finds them in place however
  // soon it comes.
  endAction = std::move(callBack);
  failAction = std::move(onFail);
  try {
    if (!VerifyCodeSDKInstance) throw std::runtime_error("no plugin object");
    VerifyCodeSDKInstance->Call("showView");
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("[RedPacket] captcha view not shown: ") + e.what());
  }
}

// Both fields must be strings: {"randstr":"a","ticket":"b"} gives the pair a and b, while a
// missing ticket or "ticket":5 gives none.
std::optional<CaptchaData> VerifyCodeSDK::ParseAnswer(const std::string& data) {
  std::optional<engine::json> doc = engine::ParseJson(data);
  if (!doc || !doc->is_object()) return std::nullopt;
  auto text = [&](const char* key) -> std::optional<std::string> {
    auto it = doc->find(key);
    if (it == doc->end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
  };
  auto randstr = text("randstr");
  auto ticket = text("ticket");
  if (!randstr || !ticket) return std::nullopt;
  return CaptchaData{*randstr, *ticket};
}

void VerifyCodeSDK::VerifyCallBack(const std::string& data) {
  engine::Debug::Log("验证码回调");
  // A message that arrives before any ShowView has set a handler is dropped.
  if (!endAction) return;
  std::optional<CaptchaData> answer = ParseAnswer(data);
  if (!answer) {
    // Only the size is logged, which keeps the answer's text out of the log.
    engine::Debug::LogError("[RedPacket] captcha answer unreadable (" + std::to_string(data.size()) +
                            " bytes): the captcha failed");
    if (failAction) failAction();
    else endAction(CaptchaData{});
    return;
  }
  endAction(*answer);
}

}  // namespace quvi::cashRedPacket
