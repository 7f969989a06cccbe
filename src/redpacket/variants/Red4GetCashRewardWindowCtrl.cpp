/*
 * Registers the reward popup's control component so it can be attached to the popup.
 */
#include "redpacket/variants/Red4GetCashRewardWindowCtrl.h"

namespace quvi::cashRedPacket {
REGISTER_COMPONENT(Red4GetCashRewardWindowCtrl);
}  // namespace quvi::cashRedPacket
