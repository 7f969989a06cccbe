#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "redpacket/core/CGBase.h"
#include "redpacket/core/GCBase.h"

namespace quvi::cashRedPacket {

class GCRed2UpdateTask : public GCBase {
 public:
};
JSON_FIELDS(GCRed2UpdateTask, GCBase)

// Never sent; kept so its reply class exists.
class CGRed2UpdateTask : public CGBase {
 public:
  CGRed2UpdateTask() : CGBase("", false) { }

  REDPACKET_REQUEST(CGRed2UpdateTask, CGBase)
};

}  // namespace quvi::cashRedPacket
