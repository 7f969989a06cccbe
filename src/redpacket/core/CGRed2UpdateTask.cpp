/*
 * Applies the reply macro to GCRed2UpdateTask, which declares no fields.
 */
#include "redpacket/core/CGRed2UpdateTask.h"

#include "platform/core/Log.h"
#include "redpacket/core/RedPacketHubHooks.h"

namespace quvi::cashRedPacket {

REDPACKET_REPLY(GCRed2UpdateTask);

}  // namespace quvi::cashRedPacket
