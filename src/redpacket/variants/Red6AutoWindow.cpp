/*
 * Registers the window, which adds only a name constant to its base.
 */
#include "redpacket/variants/Red6AutoWindow.h"

#include "framework/ui/WindowRegistry.h"

namespace quvi::cashRedPacket {
REGISTER_WINDOW(Red6AutoWindow);
}  // namespace quvi::cashRedPacket
