/*
 * Handles the reply to a gold conversion: it shows the outcome as a tip and, on success, passes
 * the new balances to the current login record.
 */
#include "redpacket/core/CGConvertGold.h"

#include "platform/core/Log.h"
#include "redpacket/core/RedPacketHubHooks.h"
#include "redpacket/core/GCNewLogin.h"
#include <cstdio>

namespace quvi::cashRedPacket {

REDPACKET_REPLY(GCConvertGold);

void GCConvertGold::HandleResult() {
  RedPacketHubHooks& hooks = RedPacketHubHooks::Instance();
  // A refused conversion leaves both balances untouched.
  if (!result) {
    hooks.showTip(tip.empty() ? "兑换失败" : tip);
    return;
  }
  char amount[32];
  // %g drops trailing zeros, so 0.50 shows as 0.5 and 2.00 as 2.
  std::snprintf(amount, sizeof amount, "%g", redMoney);
  hooks.showTip(std::string("兑换") + amount + "元");
  // Without a current login record the tip is still shown, but the balances are not passed on.
  if (std::shared_ptr<GCNewLogin> account = GCNewLogin::Current()) {
    account->SetCurrentMoney(currentMoney, true);
    account->SetCurrentGold(currentGold, true);
  }
}

}  // namespace quvi::cashRedPacket
