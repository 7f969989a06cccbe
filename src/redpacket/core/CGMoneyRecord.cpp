/*
 * Builds and keeps the reversed copy of the money record list.
 */
#include "redpacket/core/CGMoneyRecord.h"

#include "platform/core/Log.h"
#include "redpacket/core/RedPacketHubHooks.h"

namespace quvi::cashRedPacket {

REDPACKET_REPLY(GCMoneyRecord);

const std::vector<MoneyRecordEntity>& GCMoneyRecord::getMoneyRecordReverse() {
  if (!reversedBuilt_ || reversed_.size() != moneyRecord.size()) {
    reversed_.assign(moneyRecord.rbegin(), moneyRecord.rend());
    reversedBuilt_ = true;
  }
  // Refers to a member, so it is valid only while this reply lives, and a rebuild replaces its
  // elements.
  return reversed_;
}

}  // namespace quvi::cashRedPacket
