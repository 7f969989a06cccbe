#pragma once
#include "framework/ui/UIOpenWindowParameterBase.h"

namespace quvi::cashRedPacket {

// Open parameters of the double-points window: the points just won and the
// points a video would add.
struct Red4FuliRewardParams : framework::UIOpenWindowParameterBase {
  int showExp = 0;
  int doubleExp = 0;
  Red4FuliRewardParams(int showExp, int doubleExp) : showExp(showExp), doubleExp(doubleExp) {}
};

}  // namespace quvi::cashRedPacket
