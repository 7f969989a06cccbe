/*
 * Registers the head-up window's control component with the component registry.
 */
#include "redpacket/variants/Red3AutoWindowCtrl.h"

#include "platform/core/ComponentRegistry.h"

namespace quvi::cashRedPacket {

REGISTER_COMPONENT(Red3AutoWindowCtrl);

}  // namespace quvi::cashRedPacket
