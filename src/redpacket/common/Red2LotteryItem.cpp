/*
 * Fills one prize label, tolerating a missing picture or text reference.
 */
#include "redpacket/common/Red2LotteryItem.h"

#include "platform/core/ComponentRegistry.h"

namespace quvi::cashRedPacket {

REGISTER_COMPONENT(Red2LotteryItem);

void Red2LotteryItem::DescribeFields(engine::FieldTable<Red2LotteryItem>& f) {
  f.Field("icon", &Red2LotteryItem::icon).Field("num", &Red2LotteryItem::num);
}

void Red2LotteryItem::Show(const std::string& sprite, const std::string& text) {
  if (icon) {
    // The image is also disabled when SetSprite reports failure, so no earlier prize's picture
    // remains.
    const bool shown = !sprite.empty() && icon->SetSprite(sprite);
    icon->SetEnabled(shown);
  }
  if (num) num->SetText(text);
}

}  // namespace quvi::cashRedPacket
