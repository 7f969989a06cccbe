/*
 * Registers the component that holds the task window's controls.
 */
#include "redpacket/common/Red2TaskWindowCtrl.h"

namespace quvi::cashRedPacket {
REGISTER_COMPONENT(Red2TaskWindowCtrl);
}  // namespace quvi::cashRedPacket
