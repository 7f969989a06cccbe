/*
 * Registers the tip window's controls component under its class name.
 */
#include "redpacket/common/Red2GoalTipWindowCtrl.h"

namespace quvi::cashRedPacket {
REGISTER_COMPONENT(Red2GoalTipWindowCtrl);
}  // namespace quvi::cashRedPacket
