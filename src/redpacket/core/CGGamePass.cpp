/*
 * Applies REDPACKET_REPLY to GCGamePass, the record that answers CGGamePass.
 */
#include "redpacket/core/CGGamePass.h"

#include "platform/core/Log.h"
#include "redpacket/core/RedPacketHubHooks.h"

namespace quvi::cashRedPacket {

REDPACKET_REPLY(GCGamePass);

}  // namespace quvi::cashRedPacket
