/*
 * Declares the cash record request, which sends only the base fields to one path for all
 * strategies, and a reply that holds a single record rather than a list.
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

class GCCashRecord : public GCBase {
 public:
  std::string uuid;
  int cashNum = 0;
  std::string createTime;
};
JSON_FIELDS(GCCashRecord, GCBase, uuid, cashNum, createTime)

class CGCashRecord : public CGBase {
 public:
  CGCashRecord() : CGBase("cash/record/v2", false) { }

  REDPACKET_REQUEST(CGCashRecord, CGBase)
};

}  // namespace quvi::cashRedPacket
