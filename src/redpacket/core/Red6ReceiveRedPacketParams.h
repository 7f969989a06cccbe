#pragma once
#include "redpacket/core/RedPacketEnums.h"

namespace quvi::cashRedPacket {

// What the strategy-F result window is opened with: the tickets won and their kind.
struct Red6ReceiveRedPacketParams {
  int tickets = 0;
  Red6DividentType type = Red6DividentType::Level;
};

}  // namespace quvi::cashRedPacket
