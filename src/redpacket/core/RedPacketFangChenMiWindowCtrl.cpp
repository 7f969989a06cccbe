#include "redpacket/core/RedPacketFangChenMiWindowCtrl.h"

namespace quvi::cashRedPacket {
REGISTER_COMPONENT(RedPacketFangChenMiWindowCtrl);
}  // namespace quvi::cashRedPacket
