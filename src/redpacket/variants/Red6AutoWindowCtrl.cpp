/*
 * Registers the head-up window's controller component, which has only base fields.
 */
#include "redpacket/variants/Red6AutoWindowCtrl.h"

namespace quvi::cashRedPacket {
REGISTER_COMPONENT(Red6AutoWindowCtrl);
}  // namespace quvi::cashRedPacket
