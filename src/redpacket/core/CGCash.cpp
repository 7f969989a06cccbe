/*
 * Converts the reply's money text to a number.
 */
#include "redpacket/core/CGCash.h"

#include "platform/core/Log.h"
#include "redpacket/core/RedPacketHubHooks.h"
#include <cstdlib>

namespace quvi::cashRedPacket {

REDPACKET_REPLY(GCCash);

double GCCash::RedMoney() const {
  char* end = nullptr;
  double value = std::strtod(redMoney.c_str(), &end);
  // The whole text must be used up: "12.5" gives 12.5, while "12.5x" is logged and gives 0. Empty
  // text gives 0 without a log entry.
  if (redMoney.empty() || end != redMoney.c_str() + redMoney.size()) {
    if (!redMoney.empty()) engine::Debug::LogError("[RedPacket] redMoney is not a number: " + redMoney);
    return 0;
  }
  return value;
}

}  // namespace quvi::cashRedPacket
