/*
 * Declares the cash draw request, which adds no body fields, and its reply. The path depends on
 * the strategy letter: C sends to "c/cashdraw", no letter to "new/cashdraw".
 */
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "redpacket/core/CGBase.h"
#include "redpacket/core/GCBase.h"
#include "redpacket/core/GCNewLogin.h"

namespace quvi::cashRedPacket {

class GCCashDraw : public GCBase {
 public:
  int areaId = 0;
  int surplusCashDrawTime = 0;
  double bonusNum = 0;
  int bonusType = 0;
  double currentMoney = 0;
  // Empty until a value is set, so test it before reading the CashChance inside.
  std::optional<CashChance> cashChanceData;
  int totalCashDrawCount = 0;
  bool result = false;
};
JSON_FIELDS(GCCashDraw, GCBase, areaId, surplusCashDrawTime, bonusNum, bonusType, currentMoney, cashChanceData, totalCashDrawCount, result)

class CGCashDraw : public CGBase {
 public:
  CGCashDraw() : CGBase("cashdraw", true) { }

  REDPACKET_REQUEST(CGCashDraw, CGBase)
};

}  // namespace quvi::cashRedPacket
