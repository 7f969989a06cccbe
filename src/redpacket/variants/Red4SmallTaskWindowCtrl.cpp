/*
 * Registers the task window's controller component; its fields are described in the header.
 */
#include "redpacket/variants/Red4SmallTaskWindowCtrl.h"

namespace quvi::cashRedPacket {
REGISTER_COMPONENT(Red4SmallTaskWindowCtrl);
}  // namespace quvi::cashRedPacket
