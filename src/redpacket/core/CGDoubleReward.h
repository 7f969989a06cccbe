/*
 * Declares the double-reward request, which sends a reward type, and the reply with the reward and
 * the new balances. The path takes the strategy prefix: letter E sends to "e/double/reward".
 */
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "redpacket/core/CGBase.h"
#include "redpacket/core/GCBase.h"
#include "redpacket/core/RedPacketEnums.h"

namespace quvi::cashRedPacket {

class GCDoubleReward : public GCBase {
 public:
  double currentMoney = 0;
  int64_t currentGold = 0;
  double redMoney = 0;
  int bonusType = 0;
  int gold = 0;
  int welfareLevel = 0;
  int welfareExp = 0;
  double exp = 0;

  // Type 1 gives `gold` converted to double, other types give `redMoney`. The result alone does
  // not tell the unit, so callers must check `bonusType` as well.
  double GetRewardNum() const { return bonusType == 1 ? gold : redMoney; }
};
JSON_FIELDS(GCDoubleReward, GCBase, currentMoney, currentGold, redMoney, bonusType, gold, welfareLevel, welfareExp, exp)

class CGDoubleReward : public CGBase {
 public:
  explicit CGDoubleReward(DoubleRewardType doubleType) : CGBase("double/reward", true) { this->doubleType = doubleType; }
  CGDoubleReward() : CGBase("double/reward", true) { }

  DoubleRewardType doubleType;

  REDPACKET_REQUEST(CGDoubleReward, CGBase, doubleType)
};

}  // namespace quvi::cashRedPacket
