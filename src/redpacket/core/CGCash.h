#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "redpacket/core/CGBase.h"
#include "redpacket/core/GCBase.h"

namespace quvi::cashRedPacket {

class GCCash : public GCBase {
 public:
  std::string redMoney;
  double sumCash = 0;
  bool hasRedPacket = false;
  bool isIndulge = false;

  // `redMoney` (a decimal number as text) as a number; 0 when it is not one.
  double RedMoney() const;
};
JSON_FIELDS(GCCash, GCBase, redMoney, sumCash, hasRedPacket, isIndulge)

class CGCash : public CGBase {
 public:
  CGCash() : CGBase("cash/v2", false) { }

  REDPACKET_REQUEST(CGCash, CGBase)
};

}  // namespace quvi::cashRedPacket
