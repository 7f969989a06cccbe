/*
 * Registers the reward popup's control class as a UI component.
 */
#include "redpacket/common/Red2GetCashRewardWindowCtrl.h"

namespace quvi::cashRedPacket {
REGISTER_COMPONENT(Red2GetCashRewardWindowCtrl);
}  // namespace quvi::cashRedPacket
