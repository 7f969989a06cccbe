/*
 * Applies REDPACKET_REPLY to GCLogout, the record that answers CGLogout.
 */
#include "redpacket/core/CGLogout.h"

#include "platform/core/Log.h"
#include "redpacket/core/RedPacketHubHooks.h"

namespace quvi::cashRedPacket {

REDPACKET_REPLY(GCLogout);

}  // namespace quvi::cashRedPacket
