/*
 * Sends a reward request to "c/target/reward" and holds the remaining A and B counts, the amounts
 * and the countdown text that come back.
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

class GCRed3CountRed : public GCBase {
 public:
  int singleASurplusCount = 0;
  int singleBSurplusCount = 0;
  double redMoney = 0;
  double currentMoney = 0;
  double nextMultipleRed = 0;
  std::string downTimeRed;
};
JSON_FIELDS(GCRed3CountRed, GCBase, singleASurplusCount, singleBSurplusCount, redMoney, currentMoney, nextMultipleRed, downTimeRed)

class CGRed3CountRed : public CGBase {
 public:
  // The default argument lets this serve as the default constructor too, so a request built
  // without arguments has type 4.
  explicit CGRed3CountRed(int type = 4) : CGBase("c/target/reward", false) { this->type = type; }

  int type = 4;

  REDPACKET_REQUEST(CGRed3CountRed, CGBase, type)
};

}  // namespace quvi::cashRedPacket
