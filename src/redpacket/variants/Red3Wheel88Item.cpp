/*
 * Adds a cash-prize tip to the shared wheel cell and sets it anew on each Init, so a refilled cell
 * drops an old tip.
 */
#include "redpacket/variants/Red3Wheel88Item.h"

#include "platform/core/ComponentRegistry.h"

namespace quvi::cashRedPacket {

REGISTER_COMPONENT(Red3Wheel88Item);

void Red3Wheel88Item::DescribeFields(engine::FieldTable<Red3Wheel88Item>& f) {
  DescribeItemFields(f);
  f.Field("tips", &Red3Wheel88Item::tips);
}

void Red3Wheel88Item::Init(const SingleDraw88Template* template_, int index) {
  Red3WheelItem::Init(template_, index);
  // Index 0 with bonusType 2 shows the tip; index 1 or a null row hides it.
  if (tips) tips->gameObject()->SetActive(index == 0 && template_ && template_->bonusType == 2);
}

}  // namespace quvi::cashRedPacket
