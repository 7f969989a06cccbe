/*
 * Declares the level-pass request and its reply. The request sends the pass id, player level and
 * pass type to a strategy-prefixed path, such as "f/gamepass" for letter F. The reply combines the
 * reward, the balances and a set of counters and flags, and two helpers read the reward amount and
 * the verdict from it.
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

class GCGamePass : public GCBase {
 public:
  double redMoney = 0;
  int gold = 0;
  int bonusType = 0;
  double nextMultipleRed = 0;
  int surplusCashDrawTime = 0;
  double currentMoney = 0;
  int64_t currentGold = 0;
  int cumulateClock = 0;
  int redPoint = 0;
  bool indulgeState = false;
  int needPassForExchangeCash = 0;
  bool hadBubbleRed = false;
  bool hadBoxRed = false;
  int todayPassCount = 0;
  bool hadClock = false;
  // One text value, not a vector, so readers have to split it themselves.
  std::string clockedCashIdList;
  int totalPassCount = 0;
  int hadAdShow = 0;
  int totalCashDrawCount = 0;
  int singleADrawRemainTime = 0;
  int singleASurplusCount = 0;
  int singleBDrawRemainTime = 0;
  int singleBSurplusCount = 0;
  int increaseCashNeedPass = 0;
  int hadPassForIncreaseCash = 0;
  // Starts at 1 so that an absent value reads as a pass. Only 0 counts as a failure; 2 or -1 would
  // pass too.
  int result = 1;
  bool needCaptcha = false;

  double GetRewardNum() const { return bonusType == 1 ? gold : redMoney; }
  // A reply without "result" counts as a pass.
  bool isSuccessPass() const { return result != 0; }
};
// Lists the members that take part in the JSON mapping, so a new reply field needs an entry here
// as well as a declaration above.
JSON_FIELDS(GCGamePass, GCBase, redMoney, gold, bonusType, nextMultipleRed, surplusCashDrawTime, currentMoney, currentGold, cumulateClock, redPoint, indulgeState, needPassForExchangeCash, hadBubbleRed, hadBoxRed, todayPassCount, hadClock, clockedCashIdList, totalPassCount, hadAdShow, totalCashDrawCount, singleADrawRemainTime, singleASurplusCount, singleBDrawRemainTime, singleBSurplusCount, increaseCashNeedPass, hadPassForIncreaseCash, result, needCaptcha)

class CGGamePass : public CGBase {
 public:
  // `passType` may be left out and is then sent as 0.
  explicit CGGamePass(int maxPassId, int playerLevel, int passType = 0) : CGBase("gamepass", true) { this->maxPassId = maxPassId; this->playerLevel = playerLevel; this->passType = passType; }
  CGGamePass() : CGBase("gamepass", true) { }

  int maxPassId = 0;
  int playerLevel = 0;
  int passType = 0;

  REDPACKET_REQUEST(CGGamePass, CGBase, maxPassId, playerLevel, passType)
};

}  // namespace quvi::cashRedPacket
