/*
 * Registers the control component of the sign-in window; its field table is built in the header.
 */
#include "redpacket/variants/Red6SignWindowCtrl.h"

namespace quvi::cashRedPacket {
REGISTER_COMPONENT(Red6SignWindowCtrl);
}  // namespace quvi::cashRedPacket
