/*
 * Registers Red2WithdrawWindowCtrl as a component, whose field table sits in its header.
 */
#include "redpacket/common/Red2WithdrawWindowCtrl.h"

namespace quvi::cashRedPacket {
REGISTER_COMPONENT(Red2WithdrawWindowCtrl);
}  // namespace quvi::cashRedPacket
