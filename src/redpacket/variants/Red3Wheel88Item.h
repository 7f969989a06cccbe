#pragma once
#include "redpacket/variants/Red3WheelItem.h"

namespace quvi::cashRedPacket {

// A cell of the 88 wheel; the first cell marks a cash prize with its tip image.
class Red3Wheel88Item : public Red3WheelItem {
 public:
  engine::Ref<engine::Image> tips;

  void Init(const SingleDraw88Template* template_, int index) override;

  static void DescribeFields(engine::FieldTable<Red3Wheel88Item>& f);
};

}  // namespace quvi::cashRedPacket
