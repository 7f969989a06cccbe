/*
 * Applies REDPACKET_REPLY to GCCashDraw, the record that answers CGCashDraw.
 */
#include "redpacket/core/CGCashDraw.h"

#include "platform/core/Log.h"
#include "redpacket/core/RedPacketHubHooks.h"

namespace quvi::cashRedPacket {

REDPACKET_REPLY(GCCashDraw);

}  // namespace quvi::cashRedPacket
