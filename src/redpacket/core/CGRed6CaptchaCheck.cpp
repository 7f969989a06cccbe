/*
 * Links the captcha view to the server check: the view's callback sends the ticket, and the reply
 * is kept in Instance.
 */
#include "redpacket/core/CGRed6CaptchaCheck.h"

#include "platform/core/Log.h"
#include "redpacket/core/RedPacketHubHooks.h"

namespace quvi::cashRedPacket {

REDPACKET_REPLY(GCRed6CaptchaCheck);

void CGRed6CaptchaCheck::OpenVerifyCodeView() {
  // The explicit std::function wrapper fixes the type handed to the hook, instead of a plain
  // function pointer.
  RedPacketHubHooks::Instance().run("OpenVerifyCodeView", std::function<void(const CaptchaData&)>(&verifyCallBack));
}

void CGRed6CaptchaCheck::verifyCallBack(const CaptchaData& data) {
  if (data.ticket.empty()) return;
  std::make_shared<CGRed6CaptchaCheck>(data.ticket, data.randstr)
      ->SendMessage(5000)
      .OnReply<GCRed6CaptchaCheck>(&GCRed6CaptchaCheck::ReceiveMsg);
}

void GCRed6CaptchaCheck::ReceiveMsg(GCRed6CaptchaCheck& reply) { Instance = std::make_shared<GCRed6CaptchaCheck>(reply); }

}  // namespace quvi::cashRedPacket
