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

class GCRed5RedTrigger : public GCBase {
 public:
  bool hadRed = false;
  std::string clockedCashIdList;
  int todayPassCount = 0;
  int totalClock = 0;
};
JSON_FIELDS(GCRed5RedTrigger, GCBase, hadRed, clockedCashIdList, todayPassCount, totalClock)

class CGRed5RedTrigger : public CGBase {
 public:
  explicit CGRed5RedTrigger(int maxPassId, bool isNeedTriggerRed) : CGBase("e/red/trigger", false) { this->maxPassId = maxPassId; this->isNeedTriggerRed = isNeedTriggerRed; isStaicMsg = true; }
  CGRed5RedTrigger() : CGBase("e/red/trigger", false) { isStaicMsg = true; }

  int maxPassId = 0;
  bool isNeedTriggerRed = false;

  // One sending flag for every instance: a second send waits for the first.
  bool isSendingMsg() const override { return classSending_; }
  void isSendingMsg(bool value) override { classSending_ = value; }
  std::function<void()> endAction;
  // The request refreshes clock-in data (sent with a pass id above 0).
  bool refreshesClockIn = false;

  static inline std::shared_ptr<CGRed5RedTrigger> Last;
  // A packet was held when the last trigger went out.
  static inline bool isBeforeHaveRed = false;
  // The first clock-in cash tier that is eligible now.
  static inline std::optional<NewCash1Template> newClockCashTemplate;
  static void SendStaticMsg(int maxPassId, std::function<void()> endAction);
  static void ReceiveTriggerMsg(GCRed5RedTrigger& reply);
  static void RefreshClockedCashIdList(const std::string& text);
  REDPACKET_REQUEST(CGRed5RedTrigger, CGBase, maxPassId, isNeedTriggerRed)

 private:
  static inline bool classSending_ = false;
};

}  // namespace quvi::cashRedPacket
