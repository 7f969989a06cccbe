/*
 * Sends withdrawal requests, one at a time across the class, and hands the reply to the
 * "WechatCashReceiveMsg" hook. The ten-day sign-in entry checks the WeChat binding, picks its tier
 * from the GCInitModel tables and then goes through the same send as other withdrawals.
 */
#include "redpacket/core/CGWechatCash.h"

#include "platform/core/Log.h"
#include "redpacket/core/GCNewLogin.h"
#include "redpacket/core/RedPacketWindows.h"
#include "redpacket/core/RedPacketHubHooks.h"

namespace quvi::cashRedPacket {

REDPACKET_REPLY(GCWechatCash);

// The path is worked out again from the current strategy letter on each call; a letter outside C
// to F gets the one without a prefix.
std::string CGWechatCash::GetPath() {
  std::string letter = UserStrategy();
  if (letter == "C") path = "c/wechat/cash";
  else if (letter == "D") path = "/d/wechat/cash";
  else if (letter == "E") path = "/e/wechat/cash";
  else if (letter == "F") path = "/f/wechat/cash";
  else path = "wechat/cash";
  return path;
}

void CGWechatCash::SendStaticMsg(int cashId, std::function<void()> endAction) {
  auto request = std::make_shared<CGWechatCash>(cashId);
  request->endAction = std::move(endAction);
  if (request->isSendingMsg()) {
    // Another withdrawal is in flight: this one is dropped (silently).
    request->SendMessage(5000);
    return;
  }
  // Set only after the in-flight check, so a dropped request never replaces the one still waiting
  // for its reply.
  Last = request;
  request->SendMessage(5000).AddMessageEvent(
      [](GCBase& reply) { RedPacketHubHooks::Instance().run("WechatCashReceiveMsg", &reply); });
}

void CGWechatCash::SendGetDTenSignCash() {
  std::shared_ptr<GCNewLogin> account = GCNewLogin::Current();
  if (!account || !account->isBindWX()) {
    // The withdrawal is not resumed from here after binding; this method has to be called again.
    RedPacketWindows::Current().Open("Red2BindWXWindow", std::any());
    return;
  }
  if (const NewCash1Template* tier = GCInitModel::gcInitModel().GetDTenSignCashTemplate())
    SendStaticMsg(tier->GetId(), nullptr);
  else
    engine::Debug::LogWarning("[RedPacket] no ten-day sign-in tier; nothing to withdraw");
}

}  // namespace quvi::cashRedPacket
