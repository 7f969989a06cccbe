/*
 * Requests a turntable spin from "/d/turntable" and holds the area, the bonus, the new money
 * balance and the spins left.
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

class GCRed4TurnTable : public GCBase {
 public:
  int areaID = 0;
  int surplusTurntableNum = 0;
  double currentMoney = 0;
  int bonusType = 0;
  double bonusNum = 0;
  bool result = false;
  bool canUseTenSignTurntable = false;
};
JSON_FIELDS(GCRed4TurnTable, GCBase, areaID, surplusTurntableNum, currentMoney, bonusType, bonusNum, result, canUseTenSignTurntable)

class CGRed4TurnTable : public CGBase {
 public:
  CGRed4TurnTable() : CGBase("/d/turntable", false) { }

  // Only the class and its base are named, since the request adds no fields of its own.
  REDPACKET_REQUEST(CGRed4TurnTable, CGBase)
};

}  // namespace quvi::cashRedPacket
