/*
 * Declares the logout request, identified only by the base fields, and its reply, whose single
 * flag stays false until it is filled in.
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

class GCLogout : public GCBase {
 public:
  bool result = false;
};
JSON_FIELDS(GCLogout, GCBase, result)

class CGLogout : public CGBase {
 public:
  CGLogout() : CGBase("/log/out", false) { }

  REDPACKET_REQUEST(CGLogout, CGBase)
};

}  // namespace quvi::cashRedPacket
