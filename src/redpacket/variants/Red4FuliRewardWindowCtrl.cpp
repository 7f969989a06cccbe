/*
 * Registers the double-points window's controller class with the component registry.
 */
#include "redpacket/variants/Red4FuliRewardWindowCtrl.h"

namespace quvi::cashRedPacket {
REGISTER_COMPONENT(Red4FuliRewardWindowCtrl);
}  // namespace quvi::cashRedPacket
