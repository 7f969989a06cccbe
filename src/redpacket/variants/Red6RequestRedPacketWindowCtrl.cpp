/*
 * Registers the video gate's controls as a component.
 */
#include "redpacket/variants/Red6RequestRedPacketWindowCtrl.h"

namespace quvi::cashRedPacket {
REGISTER_COMPONENT(Red6RequestRedPacketWindowCtrl);
}  // namespace quvi::cashRedPacket
