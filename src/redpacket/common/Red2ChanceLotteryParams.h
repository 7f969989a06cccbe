#pragma once
#include "framework/ui/UIOpenWindowParameterBase.h"

namespace quvi::cashRedPacket {

// Open parameters of the cell wheel: 1 the cash draw of the withdrawal
// window, 2 strategy D's turntable of the ten-day sign-in.
struct Red2ChanceLotteryParams : framework::UIOpenWindowParameterBase {
  static constexpr int kCashDraw = 1;
  static constexpr int kTurnTable = 2;
  int type = kCashDraw;

  Red2ChanceLotteryParams() = default;
  explicit Red2ChanceLotteryParams(int type) : type(type) {}
};

}  // namespace quvi::cashRedPacket
