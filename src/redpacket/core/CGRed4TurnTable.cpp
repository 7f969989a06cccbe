/*
 * Applies the reply macro to GCRed4TurnTable and adds no logic.
 */
#include "redpacket/core/CGRed4TurnTable.h"

#include "platform/core/Log.h"
#include "redpacket/core/RedPacketHubHooks.h"

namespace quvi::cashRedPacket {

REDPACKET_REPLY(GCRed4TurnTable);

}  // namespace quvi::cashRedPacket
