#pragma once
#include <functional>

#include "redpacket/core/CGRed3Lottery.h"

namespace quvi::cashRedPacket {

// Open parameters of the draw results window.
struct Red3GetTenRewardParams {
  GCRed3Lottery gcRed3Lottery;
  std::function<void()> closeAction;
};

}  // namespace quvi::cashRedPacket
