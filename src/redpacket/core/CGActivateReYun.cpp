/*
 * Sends a CGActivateReYun request without attaching a reply handler, and returns nothing to the
 * caller.
 */
#include "redpacket/core/CGActivateReYun.h"

#include "platform/core/Log.h"
#include "redpacket/core/RedPacketHubHooks.h"

namespace quvi::cashRedPacket {

REDPACKET_REPLY_BARE(GCActivateReYun);

void CGActivateReYun::SendStaticMsg() { std::make_shared<CGActivateReYun>()->SendMessage(5000); }

}  // namespace quvi::cashRedPacket
