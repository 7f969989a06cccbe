/*
 * Registers the lottery window's controls component under its class name.
 */
#include "redpacket/common/Red2LotteryWindowCtrl.h"

namespace quvi::cashRedPacket {
REGISTER_COMPONENT(Red2LotteryWindowCtrl);
}  // namespace quvi::cashRedPacket
