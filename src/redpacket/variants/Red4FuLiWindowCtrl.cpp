/*
 * Registers the welfare window's controller class with the component registry.
 */
#include "redpacket/variants/Red4FuLiWindowCtrl.h"

namespace quvi::cashRedPacket {
REGISTER_COMPONENT(Red4FuLiWindowCtrl);
}  // namespace quvi::cashRedPacket
