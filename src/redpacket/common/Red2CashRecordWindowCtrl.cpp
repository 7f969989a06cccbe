/*
 * Registers the record window's controller with the component system.
 */
#include "redpacket/common/Red2CashRecordWindowCtrl.h"

namespace quvi::cashRedPacket {
REGISTER_COMPONENT(Red2CashRecordWindowCtrl);
}  // namespace quvi::cashRedPacket
