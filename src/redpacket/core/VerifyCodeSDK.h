#pragma once
#include <functional>
#include <optional>
#include <string>
#include "framework/singleton/SingletonComponent.h"
#include "platform/android/AndroidJavaObject.h"
#include "redpacket/core/CaptchaData.h"

namespace quvi::cashRedPacket {

// Bridge to the native captcha view (Android class
// "cn.quvi.game.android.VerifyCodeSDK"), which answers by the message
// "VerifyCallBack" to this object with {"randstr", "ticket"}.
class VerifyCodeSDK : public framework::SingletonComponent<VerifyCodeSDK> {
 public:
  static constexpr const char* kJavaClass = "cn.quvi.game.android.VerifyCodeSDK";
  static constexpr const char* kCallbackMethod = "VerifyCallBack";

  std::optional<engine::AndroidJavaObject> VerifyCodeSDKInstance;
  std::function<void(const CaptchaData&)> endAction;
  // Runs instead of endAction when an answer cannot be read.
  std::function<void()> failAction;

  void OnCreatedValidly() override;
  void Init();
  // Shows the captcha; callBack gets the answer. A malformed answer runs
  // failAction (or callBack with an empty answer, which the server refuses).
  void ShowView(std::function<void(const CaptchaData&)> callBack, std::function<void()> onFail = {});
  void VerifyCallBack(const std::string& data);
  // The answer, or none when the text is not one.
  static std::optional<CaptchaData> ParseAnswer(const std::string& data);
};

}  // namespace quvi::cashRedPacket
