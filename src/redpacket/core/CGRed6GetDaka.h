/*
 * Requests the clock-in reward with a given id from "/f/receive/clock_reward" and holds the
 * received ids and ticket numbers that come back.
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

class GCRed6GetDaka : public GCBase {
 public:
  std::string receiveClockIdList;
  int currentTicket = 0;
  int clockTicket = 0;

  // Accepts the base type, so the body has to cast down before reading any field.
  static void ReceiveMsg(GCBase& reply);
};
JSON_FIELDS(GCRed6GetDaka, GCBase, receiveClockIdList, currentTicket, clockTicket)

class CGRed6GetDaka : public CGBase {
 public:
  explicit CGRed6GetDaka(int id) : CGBase("/f/receive/clock_reward", false) { this->id = id; }
  CGRed6GetDaka() : CGBase("/f/receive/clock_reward", false) { }

  int id = 0;

  REDPACKET_REQUEST(CGRed6GetDaka, CGBase, id)
};

}  // namespace quvi::cashRedPacket
