/*
 * Fills one wheel cell from a reward level: the level selects a picture from the cell's own list
 * and a fixed caption.
 */
#include "redpacket/variants/Red6WheelItem.h"

#include "platform/core/ComponentRegistry.h"

namespace quvi::cashRedPacket {

REGISTER_COMPONENT(Red6WheelItem);

void Red6WheelItem::DescribeFields(engine::FieldTable<Red6WheelItem>& f) {
  using C = Red6WheelItem;
  f.Field("desc", &C::desc).Field("choseImg", &C::choseImg).Field("rewardIcon", &C::rewardIcon)
      .Field("rewardLevels", &C::rewardLevels);
}

std::string Red6WheelItem::LevelText(int level) {
  switch (level) {
    case 1: return "少量红包";
    case 2: return "中量红包";
    case 3: return "大量红包";
    default: return "";
  }
}

void Red6WheelItem::Init(int level) {
  // Levels count from 1 and the list from 0, so level 3 takes rewardLevels[2]. If the list has
  // only two entries, level 3 keeps the old picture but still gets its caption.
  if (rewardIcon && level >= 1 && size_t(level) <= rewardLevels.size()) rewardIcon->SetSprite(rewardLevels[size_t(level - 1)]);
  if (desc) desc->SetText(LevelText(level));
}

}  // namespace quvi::cashRedPacket
