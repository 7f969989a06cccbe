/*
 * Registers the head-up window's control holder as a component.
 */
#include "redpacket/common/Red2AutoWindowCtrl.h"

namespace quvi::cashRedPacket {
REGISTER_COMPONENT(Red2AutoWindowCtrl);
}  // namespace quvi::cashRedPacket
