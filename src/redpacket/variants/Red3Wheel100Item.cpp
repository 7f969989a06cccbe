/*
 * Registers the 100 wheel's cell, whose behaviour comes from Red3WheelItem.
 */
#include "redpacket/variants/Red3Wheel100Item.h"

#include "platform/core/ComponentRegistry.h"

namespace quvi::cashRedPacket {

REGISTER_COMPONENT(Red3Wheel100Item);

}  // namespace quvi::cashRedPacket
