/*
 * Applies a clock-in reward reply: it updates the ticket balance and received ids, then swaps the
 * clock-in window for the reward window.
 */
#include "redpacket/core/CGRed6GetDaka.h"

#include "platform/core/Log.h"
#include "redpacket/core/RedPacketHubHooks.h"
#include "redpacket/core/GCNewLogin.h"
#include "redpacket/core/Red6ReceiveRedPacketParams.h"

namespace quvi::cashRedPacket {

REDPACKET_REPLY(GCRed6GetDaka);

void GCRed6GetDaka::ReceiveMsg(GCBase& base) {
  auto* reply = dynamic_cast<GCRed6GetDaka*>(&base);
  // The pointer cast gives null for another reply type, so nothing is changed.
  if (!reply) return;
  RedPacketHubHooks& hooks = RedPacketHubHooks::Instance();
  if (std::shared_ptr<GCNewLogin> account = GCNewLogin::Current()) {
    account->currentTicket = reply->currentTicket;
    account->SetReceiveClockIdList(reply->receiveClockIdList);
  }
  hooks.closeWindow("Red6DakaWindow");
  // Shows clockTicket, while the account took currentTicket.
  hooks.openWindow("Red6ReceiveRedPacketWindow", Red6ReceiveRedPacketParams{reply->clockTicket, Red6DividentType::Daka});
}

}  // namespace quvi::cashRedPacket
