#pragma once
#include "redpacket/variants/Red3WheelItem.h"

namespace quvi::cashRedPacket {

// A cell of the 100 wheel.
class Red3Wheel100Item : public Red3WheelItem {
 public:
  static void DescribeFields(engine::FieldTable<Red3Wheel100Item>& f) { DescribeItemFields(f); }
};

}  // namespace quvi::cashRedPacket
