/*
 * Applies REDPACKET_REPLY to GCLookAd, the record that answers CGLookAd.
 */
#include "redpacket/core/CGLookAd.h"

#include "platform/core/Log.h"
#include "redpacket/core/RedPacketHubHooks.h"

namespace quvi::cashRedPacket {

REDPACKET_REPLY(GCLookAd);

}  // namespace quvi::cashRedPacket
