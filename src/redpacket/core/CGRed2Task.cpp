/*
 * Applies the reply macro to GCRed2Task and adds no logic.
 */
#include "redpacket/core/CGRed2Task.h"

#include "platform/core/Log.h"
#include "redpacket/core/RedPacketHubHooks.h"

namespace quvi::cashRedPacket {

REDPACKET_REPLY(GCRed2Task);

}  // namespace quvi::cashRedPacket
