#pragma once
#include <functional>

#include "redpacket/core/RedPacketEnums.h"

namespace quvi::cashRedPacket {

// Open parameters of the strategy-F rewarded-video gate: the reward kind, its
// target and what runs when the gate closes.
struct Red6RequestRedPacketParameter {
  Red6DividentType type = Red6DividentType::Level;
  int target = 0;
  std::function<void()> closeAction;
};

}  // namespace quvi::cashRedPacket
