/*
 * Writes the balance from a task reward reply into the current account, and does nothing when the
 * claim failed or no account exists.
 */
#include "redpacket/core/CGRed2GetTaskReward.h"

#include "platform/core/Log.h"
#include "redpacket/core/RedPacketHubHooks.h"
#include "redpacket/core/GCNewLogin.h"

namespace quvi::cashRedPacket {

REDPACKET_REPLY(GCRed2GetTaskReward);

void GCRed2GetTaskReward::HandleResult() {
  if (!result) return;
  std::shared_ptr<GCNewLogin> account = GCNewLogin::Current();
  if (!account) return;
  // Type 0 updates money, other values gold.
  if (bonusType != 0)
    account->SetCurrentGold(currentGold, false);
  else
    account->SetCurrentMoney(currentMoney, false);
}

}  // namespace quvi::cashRedPacket
