/*
 * Draws one day of the sign-in list from two numbers, its own day and the total of signed days;
 * the window calls Refresh again whenever it redraws.
 */
#include "redpacket/variants/Red6SignListItem.h"

#include "platform/core/ComponentRegistry.h"
#include "redpacket/common/Red2TextFormat.h"

namespace quvi::cashRedPacket {

REGISTER_COMPONENT(Red6SignListItem);

void Red6SignListItem::DescribeFields(engine::FieldTable<Red6SignListItem>& f) {
  using C = Red6SignListItem;
  f.Field("title", &C::title).Field("dayOutline", &C::dayOutline).Field("haveSignImg", &C::haveSignImg)
      .Field("bg", &C::bg).Field("noSignSprite", &C::noSignSprite).Field("haveSignSprite", &C::haveSignSprite);
}

void Red6SignListItem::Refresh(int day, int totalSignCount) {
  id = day;
  if (title) title->SetText(Red2TextFormat::Fill("第{0}天", {std::to_string(id)}));
  // Days fill up in order: with 3 days signed, items 1 to 3 are done and item 4 is not.
  const bool done = totalSignCount >= id;
  if (dayOutline) {
    dayOutline->effectColor = done ? engine::Color(11 / 255.f, 121 / 255.f, 27 / 255.f, 1)
                                   : engine::Color(17 / 255.f, 90 / 255.f, 151 / 255.f, 1);
    // Re-enabling marks the text's mesh for a redraw with the new colour.
    dayOutline->SetEnabled(false);
    dayOutline->SetEnabled(true);
  }
  if (haveSignImg) haveSignImg->SetActive(done);
  if (bg) {
    bg->SetSprite(done ? haveSignSprite : noSignSprite);
    // The size follows the sprite just set, so this has to come after SetSprite.
    bg->SetNativeSize();
  }
}

}  // namespace quvi::cashRedPacket
