/*
 * Registers the popup's controller component; its field table is in the header.
 */
#include "redpacket/variants/Red4SmallGetRewardWindowCtrl.h"

namespace quvi::cashRedPacket {
REGISTER_COMPONENT(Red4SmallGetRewardWindowCtrl);
}  // namespace quvi::cashRedPacket
