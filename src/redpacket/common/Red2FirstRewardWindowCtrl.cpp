/*
 * Registers the first-reward notice's control class as a UI component.
 */
#include "redpacket/common/Red2FirstRewardWindowCtrl.h"

namespace quvi::cashRedPacket {
REGISTER_COMPONENT(Red2FirstRewardWindowCtrl);
}  // namespace quvi::cashRedPacket
