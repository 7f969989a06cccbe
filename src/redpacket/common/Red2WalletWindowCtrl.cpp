/*
 * Registers Red2WalletWindowCtrl as a component; its code sits in the header.
 */
#include "redpacket/common/Red2WalletWindowCtrl.h"

namespace quvi::cashRedPacket {
REGISTER_COMPONENT(Red2WalletWindowCtrl);
}  // namespace quvi::cashRedPacket
