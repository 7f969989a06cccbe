/*
 * Pairs the red packet receive request with its reply. Both classes keep their newest object in a
 * static pointer: the request for its callback, the reply for later readers.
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

class GCRed5ReceiveRed : public GCBase {
 public:
  double currentMoney = 0;
  bool hadRed = false;
  double redMoney = 0;

  // Null until the first reply; each reply replaces the pointer, so earlier holders keep their own
  // copy.
  static inline std::shared_ptr<GCRed5ReceiveRed> Instance;
};
JSON_FIELDS(GCRed5ReceiveRed, GCBase, currentMoney, hadRed, redMoney)

class CGRed5ReceiveRed : public CGBase {
 public:
  CGRed5ReceiveRed() : CGBase("/e/receive/red", false) { isStaicMsg = true; }

  // One sending flag for every instance: a second send waits for the first.
  bool isSendingMsg() const override { return classSending_; }
  // Writes the class-wide flag, so setting it through one request changes what all of them report.
  void isSendingMsg(bool value) override { classSending_ = value; }
  std::function<void()> endAction;

  static inline std::shared_ptr<CGRed5ReceiveRed> Last;
  static void SendStaticMsg(std::function<void()> endAction);
  static void ReceiveMsg(GCRed5ReceiveRed& reply);
  REDPACKET_REQUEST(CGRed5ReceiveRed, CGBase)

 private:
  static inline bool classSending_ = false;
};

}  // namespace quvi::cashRedPacket
