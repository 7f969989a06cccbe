/*
 * Applies the reply macro to GCRedRain and adds no logic.
 */
#include "redpacket/core/CGRedRain.h"

#include "platform/core/Log.h"
#include "redpacket/core/RedPacketHubHooks.h"

namespace quvi::cashRedPacket {

REDPACKET_REPLY(GCRedRain);

}  // namespace quvi::cashRedPacket
