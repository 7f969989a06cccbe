/*
 * Declares the cash-out request, whose body carries an amount and the payee's account, phone
 * number and name, and the reply with the outcome.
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

class GCCashTrigger : public GCBase {
 public:
  bool isCash = false;
  double surplusCash = 0;
  std::string uuid;
  std::string TIP;
};
JSON_FIELDS(GCCashTrigger, GCBase, isCash, surplusCash, uuid, TIP)

class CGCashTrigger : public CGBase {
 public:
  explicit CGCashTrigger(float cashNum, const std::string& aliPayAccount, const std::string& phoneNumber, const std::string& realName) : CGBase("cash/trigger/v2", false) { this->cashNum = cashNum; this->aliPayAccount = aliPayAccount; this->phoneNumber = phoneNumber; this->realName = realName; }
  // Leaves the amount at 0 and the texts empty. Fill them before SendMessage, which writes the
  // body at once; later changes do not reach that send.
  CGCashTrigger() : CGBase("cash/trigger/v2", false) { }

  float cashNum = 0;
  std::string aliPayAccount;
  std::string phoneNumber;
  std::string realName;

  REDPACKET_REQUEST(CGCashTrigger, CGBase, cashNum, aliPayAccount, phoneNumber, realName)
};

}  // namespace quvi::cashRedPacket
