/*
 * Applies the reply macro to GCRed3CountRed and adds no logic.
 */
#include "redpacket/core/CGRed3CountRed.h"

#include "platform/core/Log.h"
#include "redpacket/core/RedPacketHubHooks.h"

namespace quvi::cashRedPacket {

REDPACKET_REPLY(GCRed3CountRed);

}  // namespace quvi::cashRedPacket
