/*
 * Declares the gold conversion request, which has no body fields of its own, and a reply that
 * applies its own outcome through HandleResult.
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

class GCConvertGold : public GCBase {
 public:
  // Starts false, so a record that was never filled in is handled as a refused conversion.
  bool result = false;
  std::string tip;
  int64_t currentGold = 0;
  double currentMoney = 0;
  double redMoney = 0;

  // Tips the outcome; on success stores and broadcasts the new balances.
  void HandleResult();
};
JSON_FIELDS(GCConvertGold, GCBase, result, tip, currentGold, currentMoney, redMoney)

class CGConvertGold : public CGBase {
 public:
  CGConvertGold() : CGBase("/b/gold/convert", false) { }

  REDPACKET_REQUEST(CGConvertGold, CGBase)
};

}  // namespace quvi::cashRedPacket
