#pragma once

namespace quvi::cashRedPacket {

// Open record of the cell wheel: 1 the cash draw, 2 strategy D's turntable.
struct Red2ChanceLotteryParams {
  int type = 1;
  explicit Red2ChanceLotteryParams(int type = 1) : type(type) {}
};

}  // namespace quvi::cashRedPacket
