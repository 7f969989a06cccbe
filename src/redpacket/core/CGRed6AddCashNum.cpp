/*
 * Requests an increase of the cash count and shows the result. The handler stores the reply and
 * updates the account before it raises the event and opens the window, so listeners find current
 * values.
 */
#include "redpacket/core/CGRed6AddCashNum.h"

#include "platform/core/Log.h"
#include "redpacket/core/RedPacketHubHooks.h"
#include "redpacket/core/GCNewLogin.h"

namespace quvi::cashRedPacket {

REDPACKET_REPLY(GCRed6AddCashNum);

void CGRed6AddCashNum::SendStaticMsg() {
  Last = std::make_shared<CGRed6AddCashNum>();
  Last->SendMessage(5000).OnReply<GCRed6AddCashNum>(&GCRed6AddCashNum::ReceiveMsg);
}

void GCRed6AddCashNum::ReceiveMsg(GCRed6AddCashNum& reply) {
  RedPacketHubHooks& hooks = RedPacketHubHooks::Instance();
  Instance = std::make_shared<GCRed6AddCashNum>(reply);
  if (std::shared_ptr<GCNewLogin> account = GCNewLogin::Current()) {
    account->increaseCashNeedPass = reply.increaseCashNeedPass;
    account->hadPassForIncreaseCash = reply.hadPassForIncreaseCash;
    account->RefreshCashListItem(0, reply.pointThreeCashNum);
  }
  hooks.raiseEvent("CashNumChange");
  // The badge shows once the passes reach the need: 5 of 5 gives 1, 4 of 5 gives 0.
  hooks.setNumberBadge("Red6CashTime", reply.hadPassForIncreaseCash >= reply.increaseCashNeedPass ? 1 : 0);
  hooks.openWindow("Red6AddCashNumWindow", std::any());
}

}  // namespace quvi::cashRedPacket
