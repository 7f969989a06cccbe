/*
 * Registers the gold conversion window's control class as a UI component.
 */
#include "redpacket/common/Red2ConvertGoldWindowCtrl.h"

namespace quvi::cashRedPacket {
REGISTER_COMPONENT(Red2ConvertGoldWindowCtrl);
}  // namespace quvi::cashRedPacket
