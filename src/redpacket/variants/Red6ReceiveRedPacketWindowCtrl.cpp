/*
 * Registers the result window's controls as a component.
 */
#include "redpacket/variants/Red6ReceiveRedPacketWindowCtrl.h"

namespace quvi::cashRedPacket {
REGISTER_COMPONENT(Red6ReceiveRedPacketWindowCtrl);
}  // namespace quvi::cashRedPacket
