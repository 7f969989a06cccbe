/*
 * Registers the bind window's control holder as a component.
 */
#include "redpacket/common/Red2BindWXWindowCtrl.h"

namespace quvi::cashRedPacket {
REGISTER_COMPONENT(Red2BindWXWindowCtrl);
}  // namespace quvi::cashRedPacket
