/*
 * Registers the rules window's control holder as a component.
 */
#include "redpacket/common/Red2CashLotteryExplainWindowCtrl.h"

namespace quvi::cashRedPacket {
REGISTER_COMPONENT(Red2CashLotteryExplainWindowCtrl);
}  // namespace quvi::cashRedPacket
