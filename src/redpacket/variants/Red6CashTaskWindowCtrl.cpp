/*
 * Registers the cash task window's set of controls as an engine component.
 */
#include "redpacket/variants/Red6CashTaskWindowCtrl.h"

namespace quvi::cashRedPacket {
REGISTER_COMPONENT(Red6CashTaskWindowCtrl);
}  // namespace quvi::cashRedPacket
