/*
 * Registers the notice's controller component; the header describes its fields.
 */
#include "redpacket/variants/Red6AddCashNumWindowCtrl.h"

namespace quvi::cashRedPacket {
REGISTER_COMPONENT(Red6AddCashNumWindowCtrl);
}  // namespace quvi::cashRedPacket
