/*
 * Holds the one shared strategy-A login record.
 */
#include "redpacket/core/CGLogin.h"

namespace quvi::cashRedPacket {

REDPACKET_REPLY(GCLogin);

// Returns a reference, so assigning to it replaces the record for all readers; it is null until
// then.
std::shared_ptr<GCLogin>& GCLogin::Instance() {
  static std::shared_ptr<GCLogin> instance;
  return instance;
}

}  // namespace quvi::cashRedPacket
