#pragma once
#include "redpacket/core/CGLoginBase.h"

namespace quvi::cashRedPacket {

// A login answered by the account itself; never sent by the client.
class CGNewLogin : public CGLoginBase {
 public:
  CGNewLogin() : CGLoginBase("new/login") {}
  REDPACKET_REQUEST(CGNewLogin, CGLoginBase)
};

}  // namespace quvi::cashRedPacket
