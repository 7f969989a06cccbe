/*
 * Registers GCSignTrigger at start-up so that GCBase::Parse can build it by name.
 */
#include "redpacket/core/CGSignTrigger.h"

#include "platform/core/Log.h"
#include "redpacket/core/RedPacketHubHooks.h"

namespace quvi::cashRedPacket {

REDPACKET_REPLY(GCSignTrigger);

}  // namespace quvi::cashRedPacket
