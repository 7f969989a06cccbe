/*
 * Registers the control component of the wheel window; its field table is built in the header.
 */
#include "redpacket/variants/Red6WheelWindowCtrl.h"

namespace quvi::cashRedPacket {
REGISTER_COMPONENT(Red6WheelWindowCtrl);
}  // namespace quvi::cashRedPacket
