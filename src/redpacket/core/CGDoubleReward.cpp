/*
 * Applies REDPACKET_REPLY to GCDoubleReward, the record that answers CGDoubleReward.
 */
#include "redpacket/core/CGDoubleReward.h"

#include "platform/core/Log.h"
#include "redpacket/core/RedPacketHubHooks.h"

namespace quvi::cashRedPacket {

REDPACKET_REPLY(GCDoubleReward);

}  // namespace quvi::cashRedPacket
