/*
 * Applies REDPACKET_REPLY to GCCashRecord, the record that answers CGCashRecord.
 */
#include "redpacket/core/CGCashRecord.h"

#include "platform/core/Log.h"
#include "redpacket/core/RedPacketHubHooks.h"

namespace quvi::cashRedPacket {

REDPACKET_REPLY(GCCashRecord);

}  // namespace quvi::cashRedPacket
