/*
 * Chooses between two paths: strategy C has its own, and the other letters share the plain one.
 */
#include "redpacket/core/CGBubbleRed.h"

#include "platform/core/Log.h"
#include "redpacket/core/RedPacketHubHooks.h"

namespace quvi::cashRedPacket {

REDPACKET_REPLY(GCBubbleRed);

std::string CGBubbleRed::GetPath() {
  return UserStrategy() == "C" ? "c/bubble/red" : "bubble/red";
}

}  // namespace quvi::cashRedPacket
