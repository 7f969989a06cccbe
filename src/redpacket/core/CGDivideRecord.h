/*
 * Declares the request for the dividend records and its list reply. The reply class also holds one
 * shared pointer to a reply, which is null until it is assigned, so readers must test it first.
 */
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

class GCDivideRecord : public GCBase {
 public:
  std::vector<DividentRecordEntity> dividentRecord;
  // The last reply the ticket records received.
  static inline std::shared_ptr<GCDivideRecord> Instance;
};
JSON_FIELDS(GCDivideRecord, GCBase, dividentRecord)

class CGDivideRecord : public CGBase {
 public:
  CGDivideRecord() : CGBase("/f/divide/record", false) { }

  REDPACKET_REQUEST(CGDivideRecord, CGBase)
};

}  // namespace quvi::cashRedPacket
