/*
 * Declares the bubble request, which sends one integer `type`, and its reply, which holds a reward
 * either as gold or as money. The base path is left empty because GetPath supplies it.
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

class GCBubbleRed : public GCBase {
 public:
  double currentMoney = 0;
  double redMoney = 0;
  // Decides which amount counts: with `gold` 50 and `redMoney` 0.3, GetRewardNum gives 50 for type
  // 1 and 0.3 for other values, including the default 0.
  int bonusType = 0;
  int gold = 0;
  double nextMultipleRed = 0;

  // Gold for bonus type 1, else money.
  double GetRewardNum() const { return bonusType == 1 ? gold : redMoney; }
};
JSON_FIELDS(GCBubbleRed, GCBase, currentMoney, redMoney, bonusType, gold, nextMultipleRed)

class CGBubbleRed : public CGBase {
 public:
  explicit CGBubbleRed(int type) : CGBase("", false) { this->type = type; }
  CGBubbleRed() : CGBase("", false) { }

  int type = 0;

  std::string GetPath() override;
  REDPACKET_REQUEST(CGBubbleRed, CGBase, type)
};

}  // namespace quvi::cashRedPacket
