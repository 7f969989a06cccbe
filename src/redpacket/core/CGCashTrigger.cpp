/*
 * Applies REDPACKET_REPLY to GCCashTrigger, the record that answers CGCashTrigger.
 */
#include "redpacket/core/CGCashTrigger.h"

#include "platform/core/Log.h"
#include "redpacket/core/RedPacketHubHooks.h"

namespace quvi::cashRedPacket {

REDPACKET_REPLY(GCCashTrigger);

}  // namespace quvi::cashRedPacket
