/*
 * Fills one wheel cell from a prize row and toggles its highlight frame.
 */
#include "redpacket/variants/Red3WheelItem.h"

#include "redpacket/core/RedPacketImageManager.h"

namespace quvi::cashRedPacket {

void Red3WheelItem::Init(const SingleDraw88Template* template_, int) {
  hasRow = template_ != nullptr;
  // The row is copied, so the cell does not need the caller's pointer after Init; a null one
  // resets it to defaults.
  row = template_ ? *template_ : SingleDraw88Template{};
  if (desc) desc->SetText(template_ ? template_->desc : "");
  if (!icon) return;
  const std::string sprite = template_ && RedPacketImageManager::Instance()
                                 ? RedPacketImageManager::Instance()->GetSpriteByBonusType(template_->bonusType)
                                 : "";
  // Without a sprite the image is switched off, which hides any earlier picture. A non-empty
  // sprite also proves that template_ is not null for the tint below, where a bonusType of 101
  // gives orange and 100 white.
  icon->SetEnabled(!sprite.empty());
  if (sprite.empty()) return;
  icon->SetSprite(sprite);
  icon->SetNativeSize();
  // Prop pictures are white glyphs: tinted so they show on the light cell.
  icon->SetColor(template_->bonusType > 100 ? engine::Color::FromHex(0xFF9F43) : engine::Color::White());
}

void Red3WheelItem::SetChose(bool chose) {
  isChose = chose;
  if (_frameAnim) _frameAnim->SetActive(chose);
}

}  // namespace quvi::cashRedPacket
