#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "redpacket/core/CGBase.h"
#include "redpacket/core/GCBase.h"
#include "redpacket/core/CaptchaData.h"

namespace quvi::cashRedPacket {

class GCRed6CaptchaCheck : public GCBase {
 public:
  bool result = false;

  static inline std::shared_ptr<GCRed6CaptchaCheck> Instance;
  static void ReceiveMsg(GCRed6CaptchaCheck& reply);
};
JSON_FIELDS(GCRed6CaptchaCheck, GCBase, result)

class CGRed6CaptchaCheck : public CGBase {
 public:
  explicit CGRed6CaptchaCheck(const std::string& captchaTicket, const std::string& randst) : CGBase("/captcha/check", true) { this->captchaTicket = captchaTicket; this->randst = randst; }
  CGRed6CaptchaCheck() : CGBase("/captcha/check", true) { }

  std::string captchaTicket;
  std::string randst;

  // Opens the native captcha view; its answer arrives in verifyCallBack.
  static void OpenVerifyCodeView();
  // Sends the check unless the captcha closed without a ticket.
  static void verifyCallBack(const CaptchaData& data);
  REDPACKET_REQUEST(CGRed6CaptchaCheck, CGBase, captchaTicket, randst)
};

}  // namespace quvi::cashRedPacket
