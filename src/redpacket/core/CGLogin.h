#pragma once
#include "redpacket/core/CGLoginBase.h"

namespace quvi::cashRedPacket {

// The strategy-A login record.
class GCLogin : public GCBase {
 public:
  int id = 0;
  bool hasRedPacket = false;
  double sumCash = 0;
  int surplusTurntableNum = 0;
  int cashLimit = 0;

  // The current strategy-A login record.
  static std::shared_ptr<GCLogin>& Instance();
};
JSON_FIELDS(GCLogin, GCBase, id, hasRedPacket, sumCash, surplusTurntableNum, cashLimit)

// The strategy-A login.
class CGLogin : public CGLoginBase {
 public:
  CGLogin() : CGLoginBase("login/v2") {}
  REDPACKET_REQUEST(CGLogin, CGLoginBase)
};

}  // namespace quvi::cashRedPacket
