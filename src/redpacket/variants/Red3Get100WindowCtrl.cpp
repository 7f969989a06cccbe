/*
 * Registers Red3Get100WindowCtrl with the component registry.
 */
#include "redpacket/variants/Red3Get100WindowCtrl.h"

#include "platform/core/ComponentRegistry.h"

namespace quvi::cashRedPacket {

REGISTER_COMPONENT(Red3Get100WindowCtrl);

}  // namespace quvi::cashRedPacket
