/*
 * Registers the reward popup's control component with the component registry.
 */
#include "redpacket/variants/Red3GetRedPacketRewardWindowCtrl.h"

#include "platform/core/ComponentRegistry.h"

namespace quvi::cashRedPacket {

REGISTER_COMPONENT(Red3GetRedPacketRewardWindowCtrl);

}  // namespace quvi::cashRedPacket
