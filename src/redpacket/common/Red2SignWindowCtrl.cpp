/*
 * Registers the sign-in window's controls as a component; the header describes the fields.
 */
#include "redpacket/common/Red2SignWindowCtrl.h"

namespace quvi::cashRedPacket {
REGISTER_COMPONENT(Red2SignWindowCtrl);
}  // namespace quvi::cashRedPacket
