/*
 * Registers the level-pass reward window's set of controls as an engine component.
 */
#include "redpacket/variants/Red6GamePassRewardWindowCtrl.h"

namespace quvi::cashRedPacket {
REGISTER_COMPONENT(Red6GamePassRewardWindowCtrl);
}  // namespace quvi::cashRedPacket
