/*
 * Holds the cash count request and its reply, which carries pass progress and a new count. Here
 * the handler belongs to the reply class, while sending belongs to the request class.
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

class GCRed6AddCashNum : public GCBase {
 public:
  int hadPassForIncreaseCash = 0;
  int increaseCashNeedPass = 0;
  int pointThreeCashNum = 0;

  // Null until a first reply arrives.
  static inline std::shared_ptr<GCRed6AddCashNum> Instance;
  static void ReceiveMsg(GCRed6AddCashNum& reply);
};
JSON_FIELDS(GCRed6AddCashNum, GCBase, hadPassForIncreaseCash, increaseCashNeedPass, pointThreeCashNum)

class CGRed6AddCashNum : public CGBase {
 public:
  CGRed6AddCashNum() : CGBase("/f/increase/cash_num", false) { isStaicMsg = true; }

  // The newest request, replaced on each send.
  static inline std::shared_ptr<CGRed6AddCashNum> Last;
  static void SendStaticMsg();
  REDPACKET_REQUEST(CGRed6AddCashNum, CGBase)
};

}  // namespace quvi::cashRedPacket
