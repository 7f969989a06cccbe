/*
 * Registers the draw results window's control component with the component registry.
 */
#include "redpacket/variants/Red3GetTenRewardWindowCtrl.h"

#include "platform/core/ComponentRegistry.h"

namespace quvi::cashRedPacket {

REGISTER_COMPONENT(Red3GetTenRewardWindowCtrl);

}  // namespace quvi::cashRedPacket
