/*
 * Declares the lottery draw request, which adds no body fields, and its reply. The path takes the
 * strategy prefix: letter C sends to "c/drawtrigger", no letter to "new/drawtrigger".
 */
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "redpacket/core/CGBase.h"
#include "redpacket/core/GCBase.h"

namespace quvi::cashRedPacket {

class GCLotteryTrigger : public GCBase {
 public:
  int areaId = 0;
  int surplusDrawNum = 0;
  double redMoney = 0;
  double nextMultipleRed = 0;
  int hadAdShow = 0;
};
JSON_FIELDS(GCLotteryTrigger, GCBase, areaId, surplusDrawNum, redMoney, nextMultipleRed, hadAdShow)

class CGLotteryTrigger : public CGBase {
 public:
  CGLotteryTrigger() : CGBase("drawtrigger", true) { }

  REDPACKET_REQUEST(CGLotteryTrigger, CGBase)
};

}  // namespace quvi::cashRedPacket
