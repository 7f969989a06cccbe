/*
 * Holds the sign-in request and the reply shared by the ten-day and seven-day kinds. The static
 * senders fill one slot per type, and the single handler ReceiveSignMsg tells the kinds apart by
 * the signType in the reply.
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

class GCRed4Sign : public GCBase {
 public:
  int cumulateSignCount = 0;
  int totalSignCount = 0;
  bool result = false;
  int signType = 0;
  int bonusType = 0;
  double bonusNum = 0;
  double currentMoney = 0;
  // Copied to the account for a type 1 reply only; sevenDaysHadSign likewise for type 2.
  bool tenDaysHadSign = false;
  bool sevenDaysHadSign = false;
  int sevenDaySignCount = 0;
  bool canUseTenSignTurntable = false;
};
JSON_FIELDS(GCRed4Sign, GCBase, cumulateSignCount, totalSignCount, result, signType, bonusType, bonusNum, currentMoney, tenDaysHadSign, sevenDaysHadSign, sevenDaySignCount, canUseTenSignTurntable)

class CGRed4Sign : public CGBase {
 public:
  explicit CGRed4Sign(int signType) : CGBase("signtrigger", true) { this->signType = signType; }
  CGRed4Sign() : CGBase("signtrigger", true) { }

  int signType = 0;

  // Local to the client: it is absent from the REDPACKET_REQUEST list, and may be empty.
  std::function<void()> endAction;

  // Sign type 1 (ten-day) / 2 (seven-day); the request is kept per type.
  static void SendTenSignMsg(std::function<void()> endAction);
  static void SendSevenSignMsg(std::function<void()> endAction);
  static void ReceiveSignMsg(GCRed4Sign& reply);
  // Null until the first send of this type, so check it before use.
  static std::shared_ptr<CGRed4Sign>& TenSign();
  static std::shared_ptr<CGRed4Sign>& SevenSign();
  REDPACKET_REQUEST(CGRed4Sign, CGBase, signType)
};

}  // namespace quvi::cashRedPacket
