/*
 * Registers the piggy-bank window's controls as a component.
 */
#include "redpacket/variants/Red6PiggyBankWindowCtrl.h"

namespace quvi::cashRedPacket {
REGISTER_COMPONENT(Red6PiggyBankWindowCtrl);
}  // namespace quvi::cashRedPacket
