#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "redpacket/core/CGBase.h"
#include "redpacket/core/GCBase.h"
#include "redpacket/core/MoneyRecordEntity.h"

namespace quvi::cashRedPacket {

class GCMoneyRecord : public GCBase {
 public:
  std::vector<MoneyRecordEntity> moneyRecord;
  // The last reply the money records received.
  static inline std::shared_ptr<GCMoneyRecord> gcMoneyRecord;

  // `moneyRecord` newest first; rebuilt only when the list length changes.
  const std::vector<MoneyRecordEntity>& getMoneyRecordReverse();

  private:
  std::vector<MoneyRecordEntity> reversed_;
  bool reversedBuilt_ = false;
};
JSON_FIELDS(GCMoneyRecord, GCBase, moneyRecord)

class CGMoneyRecord : public CGBase {
 public:
  CGMoneyRecord() : CGBase("money/record", false) { }

  REDPACKET_REQUEST(CGMoneyRecord, CGBase)
};

}  // namespace quvi::cashRedPacket
