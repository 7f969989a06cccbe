/*
 * Sends one draw of a given play type to "/c/play/single_draw" and holds the resulting money, the
 * counters for draws A and B and the drawn rows. The rows stay as text in the reply until
 * ResultAList or ResultBList is called.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "redpacket/core/CGBase.h"
#include "redpacket/core/GCBase.h"
#include "redpacket/core/GCInitModel.h"

namespace quvi::cashRedPacket {

class GCRed3Lottery : public GCBase {
 public:
  int playType = 0;
  double redMoney = 0;
  double currentMoney = 0;
  int singleBSurplusCount = 0;
  int todayUsedSingleBCount = 0;
  int totalUseSingleACount = 0;
  int singleASurplusCount = 0;
  int singleBCurLuckyStar = 0;
  // Raw JSON text; the accessor below returns the rows by value and leaves this string unchanged.
  std::string resultAList;
  std::string resultBList;
  double singleACurrentMoney = 0;
  int todayUsedSingleACount = 0;
  int totalUseSingleBCount = 0;

  // The draw results kept as JSON text; none when empty or malformed.
  std::optional<std::vector<SingleDraw88Template>> ResultAList() const;
  // The row type differs from that of ResultAList, so the two results can't be swapped.
  std::optional<std::vector<SingleDraw100Template>> ResultBList() const;
};
JSON_FIELDS(GCRed3Lottery, GCBase, playType, redMoney, currentMoney, singleBSurplusCount, todayUsedSingleBCount, totalUseSingleACount, singleASurplusCount, singleBCurLuckyStar, resultAList, resultBList, singleACurrentMoney, todayUsedSingleACount, totalUseSingleBCount)

class CGRed3Lottery : public CGBase {
 public:
  explicit CGRed3Lottery(int playType) : CGBase("/c/play/single_draw", false) { this->playType = playType; }
  // Leaves playType at 0.
  CGRed3Lottery() : CGBase("/c/play/single_draw", false) { }

  int playType = 0;

  REDPACKET_REQUEST(CGRed3Lottery, CGBase, playType)
};

}  // namespace quvi::cashRedPacket
