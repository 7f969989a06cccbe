/*
 * Registers the lucky packet's control component so it can be attached to the packet.
 */
#include "redpacket/variants/Red4LuckPacketWindowCtrl.h"

namespace quvi::cashRedPacket {
REGISTER_COMPONENT(Red4LuckPacketWindowCtrl);
}  // namespace quvi::cashRedPacket
