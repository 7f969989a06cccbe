/*
 * Registers the result dialog's control component under its own type.
 */
#include "redpacket/common/Red2OtherRewardWindowCtrl.h"

namespace quvi::cashRedPacket {
REGISTER_COMPONENT(Red2OtherRewardWindowCtrl);
}  // namespace quvi::cashRedPacket
