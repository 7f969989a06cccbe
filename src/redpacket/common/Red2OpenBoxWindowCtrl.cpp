/*
 * Registers the treasure box's controls component under its class name.
 */
#include "redpacket/common/Red2OpenBoxWindowCtrl.h"

namespace quvi::cashRedPacket {
REGISTER_COMPONENT(Red2OpenBoxWindowCtrl);
}  // namespace quvi::cashRedPacket
