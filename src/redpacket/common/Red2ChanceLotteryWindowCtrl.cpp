/*
 * Registers the cell wheel's control class as a UI component.
 */
#include "redpacket/common/Red2ChanceLotteryWindowCtrl.h"

namespace quvi::cashRedPacket {
REGISTER_COMPONENT(Red2ChanceLotteryWindowCtrl);
}  // namespace quvi::cashRedPacket
