/*
 * Applies REDPACKET_REPLY to GCDivideRecord, the record that answers CGDivideRecord.
 */
#include "redpacket/core/CGDivideRecord.h"

#include "platform/core/Log.h"
#include "redpacket/core/RedPacketHubHooks.h"

namespace quvi::cashRedPacket {

REDPACKET_REPLY(GCDivideRecord);

}  // namespace quvi::cashRedPacket
