/*
 * Applies REDPACKET_REPLY to GCLotteryTrigger, the record that answers CGLotteryTrigger.
 */
#include "redpacket/core/CGLotteryTrigger.h"

#include "platform/core/Log.h"
#include "redpacket/core/RedPacketHubHooks.h"

namespace quvi::cashRedPacket {

REDPACKET_REPLY(GCLotteryTrigger);

}  // namespace quvi::cashRedPacket
