/*
 * Registers Red3ForceNativeWindowCtrl with the component registry.
 */
#include "redpacket/variants/Red3ForceNativeWindowCtrl.h"

#include "platform/core/ComponentRegistry.h"

namespace quvi::cashRedPacket {

REGISTER_COMPONENT(Red3ForceNativeWindowCtrl);

}  // namespace quvi::cashRedPacket
