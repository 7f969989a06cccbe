/*
 * Registers the head-up window's control component, which holds the pass button.
 */
#include "redpacket/variants/Red4AutoWindowCtrl.h"

namespace quvi::cashRedPacket {
REGISTER_COMPONENT(Red4AutoWindowCtrl);
}  // namespace quvi::cashRedPacket
