#pragma once
#include <cstdint>
#include <string>

#include "platform/json/Json.h"

namespace quvi::cashRedPacket {

// One row of the money records.
struct MoneyRecordEntity {
  double param = 0;  // amount
  double balance = 0;
  int recordType = 0;  // negative: gold
  int64_t createTime = 0;  // ms

  // The row's description by the absolute type, "{0}" filled with 金币 for
  // negative types and 红包 otherwise.
  static std::string GetRecordDesc(int type);
};
JSON_FIELDS(MoneyRecordEntity, void, param, balance, recordType, createTime)

// One row of the strategy-F ticket records.
struct DividentRecordEntity {
  double param = 0;
  int recordType = 0;
  int64_t createTime = 0;
};
JSON_FIELDS(DividentRecordEntity, void, param, recordType, createTime)

}  // namespace quvi::cashRedPacket
