/*
 * Registers the hint window's controller component; the header describes its fields.
 */
#include "redpacket/variants/Red6ADHelpWindowCtrl.h"

namespace quvi::cashRedPacket {
REGISTER_COMPONENT(Red6ADHelpWindowCtrl);
}  // namespace quvi::cashRedPacket
