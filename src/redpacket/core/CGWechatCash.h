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

class GCWechatCash : public GCBase {
 public:
  std::string cashedIdList;
  double currentMoney = 0;
  bool result = false;
  int cumulateClock = 0;
  int totalCashCount = 0;
  bool payResult = false;
  std::string clockedCashIdList;
  std::string tip;
  int cashAdCount = 0;
  std::optional<std::vector<NewCash1Template>> cashPage;
  int totalClock = 0;
  int todayPassCount = 0;
  int currentTicket = 0;
  int surplusCount = 0;
  int cashId = 0;
};
JSON_FIELDS(GCWechatCash, GCBase, cashedIdList, currentMoney, result, cumulateClock, totalCashCount, payResult, clockedCashIdList, tip, cashAdCount, cashPage, totalClock, todayPassCount, currentTicket, surplusCount, cashId)

class CGWechatCash : public CGBase {
 public:

  int cashId = 0;

  std::string GetPath() override;
  // One sending flag for every instance: a second send waits for the first.
  bool isSendingMsg() const override { return classSending_; }
  void isSendingMsg(bool value) override { classSending_ = value; }
  explicit CGWechatCash(int cashId) : CGBase("") {
    isStaicMsg = true;
    this->cashId = cashId;
  }
  std::function<void()> endAction;

  static inline std::shared_ptr<CGWechatCash> Last;
  // Dropped while another withdrawal is in flight. The reply goes to the
  // withdrawal handler ("WechatCashReceiveMsg").
  static void SendStaticMsg(int cashId, std::function<void()> endAction);
  // Strategy D's ten-day sign-in cash: the WeChat binding first when no
  // account is bound, else the withdrawal of the ten-day tier (when there is one).
  static void SendGetDTenSignCash();
  REDPACKET_REQUEST(CGWechatCash, CGBase, cashId)

 private:
  static inline bool classSending_ = false;
};

}  // namespace quvi::cashRedPacket
