/*
 * Registers the clock-in window's set of controls as an engine component.
 */
#include "redpacket/variants/Red6DakaWindowCtrl.h"

namespace quvi::cashRedPacket {
REGISTER_COMPONENT(Red6DakaWindowCtrl);
}  // namespace quvi::cashRedPacket
