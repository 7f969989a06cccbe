/*
 * Sends the request to receive a red packet and, on reply, updates the account, the hub and
 * finally the caller. The request waits in Last because the static handler gets only the reply.
 */
#include "redpacket/core/CGRed5ReceiveRed.h"

#include "platform/core/Log.h"
#include "redpacket/core/RedPacketHubHooks.h"
#include "redpacket/core/GCNewLogin.h"

namespace quvi::cashRedPacket {

REDPACKET_REPLY(GCRed5ReceiveRed);

void CGRed5ReceiveRed::SendStaticMsg(std::function<void()> endAction) {
  Last = std::make_shared<CGRed5ReceiveRed>();
  Last->endAction = std::move(endAction);
  Last->SendMessage(5000).OnReply<GCRed5ReceiveRed>(&CGRed5ReceiveRed::ReceiveMsg);
}

void CGRed5ReceiveRed::ReceiveMsg(GCRed5ReceiveRed& reply) {
  // Copied first, because the hub call below passes this shared object on.
  GCRed5ReceiveRed::Instance = std::make_shared<GCRed5ReceiveRed>(reply);
  if (std::shared_ptr<GCNewLogin> account = GCNewLogin::Current()) {
    account->SetCurrentMoney(reply.currentMoney, true);
    account->SetHaveRed(reply.hadRed, true);
  }
  RedPacketHubHooks::Instance().run("Red5SetReceiveRed", GCRed5ReceiveRed::Instance);
  if (Last && Last->endAction) Last->endAction();
}

}  // namespace quvi::cashRedPacket
