/*
 * Requests a red rain result from "redrain" and holds the wait time, the amount won and the new
 * money balance.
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

class GCRedRain : public GCBase {
 public:
  int rainWaitTime = 0;
  double rainMoney = 0;
  int bonusType = 0;
  double nextMultipleRed = 0;
  double currentMoney = 0;
};
JSON_FIELDS(GCRedRain, GCBase, rainWaitTime, rainMoney, bonusType, nextMultipleRed, currentMoney)

class CGRedRain : public CGBase {
 public:
  CGRedRain() : CGBase("redrain", true) { }

  // The request adds no fields of its own to the base.
  REDPACKET_REQUEST(CGRedRain, CGBase)
};

}  // namespace quvi::cashRedPacket
