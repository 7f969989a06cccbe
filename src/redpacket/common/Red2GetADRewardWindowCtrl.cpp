/*
 * Registers the bonus notice's control class as a UI component.
 */
#include "redpacket/common/Red2GetADRewardWindowCtrl.h"

namespace quvi::cashRedPacket {
REGISTER_COMPONENT(Red2GetADRewardWindowCtrl);
}  // namespace quvi::cashRedPacket
