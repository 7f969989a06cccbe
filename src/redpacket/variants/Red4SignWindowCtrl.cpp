/*
 * Registers the sign-in window's control component so it can be attached to the window.
 */
#include "redpacket/variants/Red4SignWindowCtrl.h"

namespace quvi::cashRedPacket {
REGISTER_COMPONENT(Red4SignWindowCtrl);
}  // namespace quvi::cashRedPacket
