/*
 * Carries a task reward claim and its answer. The request sends a type and an id to
 * "target/reward"; the reply brings the bonus and the new balances, one of which HandleResult
 * passes on to the account.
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

class GCRed2GetTaskReward : public GCBase {
 public:
  std::string tip;
  int bonusType = 0;
  int gold = 0;
  double bonusNum = 0;
  double nextMultipleRed = 0;
  double currentMoney = 0;
  int64_t currentGold = 0;
  bool result = false;
  std::string countdownTimeRedList;
  std::string momentSignList;
  int hadAdShow = 0;
  int welfareLevel = 0;
  int welfareExp = 0;
  int type = 0;
  double exp = 0;
  int surplusDailyRedCount = 0;

  // The conditional converts gold to double, so both branches share a type: bonusType 1 with gold
  // 50 gives 50.0, bonusType 0 with bonusNum 0.3 gives 0.3.
  double GetRewardNum() const { return bonusType == 1 ? gold : bonusNum; }
  // Stores the new balance (without its event) when the claim succeeded.
  void HandleResult();
};
JSON_FIELDS(GCRed2GetTaskReward, GCBase, tip, bonusType, gold, bonusNum, nextMultipleRed, currentMoney, currentGold, result, countdownTimeRedList, momentSignList, hadAdShow, welfareLevel, welfareExp, type, exp, surplusDailyRedCount)

class CGRed2GetTaskReward : public CGBase {
 public:
  // The parameters hide the members of the same name, so this-> is needed.
  explicit CGRed2GetTaskReward(int type, int id) : CGBase("target/reward", true) { this->type = type; this->id = id; }
  CGRed2GetTaskReward() : CGBase("target/reward", true) { }

  int type = 0;
  int id = 0;

  REDPACKET_REQUEST(CGRed2GetTaskReward, CGBase, type, id)
};

}  // namespace quvi::cashRedPacket
