/*
 * Registers the 88 wheel's control component with the component registry.
 */
#include "redpacket/variants/Red3Get88WindowCtrl.h"

#include "platform/core/ComponentRegistry.h"

namespace quvi::cashRedPacket {

REGISTER_COMPONENT(Red3Get88WindowCtrl);

}  // namespace quvi::cashRedPacket
