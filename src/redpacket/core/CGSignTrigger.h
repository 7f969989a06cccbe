/*
 * Pairs the "signtrigger" request with the record its reply is parsed into.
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

class GCSignTrigger : public GCBase {
 public:
  double redMoney = 0;
  bool hadSign = false;
  int cumulateSignCount = 0;
  double currentMoney = 0;
};
// The member names double as the JSON keys, so renaming a field changes which reply key fills it.
JSON_FIELDS(GCSignTrigger, GCBase, redMoney, hadSign, cumulateSignCount, currentMoney)

class CGSignTrigger : public CGBase {
 public:
  CGSignTrigger() : CGBase("signtrigger", true) { }

  REDPACKET_REQUEST(CGSignTrigger, CGBase)
};

}  // namespace quvi::cashRedPacket
