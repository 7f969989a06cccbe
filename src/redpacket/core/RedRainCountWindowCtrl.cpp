/*
 * Registers the countdown window's control class, whose code is all in its header.
 */
#include "redpacket/core/RedRainCountWindowCtrl.h"

namespace quvi::cashRedPacket {
REGISTER_COMPONENT(RedRainCountWindowCtrl);
}  // namespace quvi::cashRedPacket
