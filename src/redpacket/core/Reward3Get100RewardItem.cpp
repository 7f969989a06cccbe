/*
 * Fills one reward tile from a data row and plays its pop-in. Init can run again on the same tile,
 * because it stops the old tween and resets the scale before starting over.
 */
#include "redpacket/core/Reward3Get100RewardItem.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/RectTransform.h"
#include "redpacket/core/RedPacketImageManager.h"

namespace quvi::cashRedPacket {

REGISTER_COMPONENT(Reward3Get100RewardItem);

void Reward3Get100RewardItem::DescribeFields(engine::FieldTable<Reward3Get100RewardItem>& f) {
  f.Field("icon", &Reward3Get100RewardItem::icon).Field("desc", &Reward3Get100RewardItem::desc);
}

void Reward3Get100RewardItem::Init(const SingleDraw88Template& row) {
  engine::RectTransform* t = gameObject()->transform();
  // A tween still running from an earlier Init would go on writing the scale and fight the new
  // one.
  engine::DOKill(t);
  t->SetLocalScale(0.7f);
  // OutBack overshoots full size a little before it settles at 1.0.
  engine::DOScale(t, 1.0f, 0.25f)->SetEase(engine::Ease::OutBack);
  if (icon) {
    // A reward kind without a picture shows none rather than the layout's placeholder.
    const engine::Sprite* sprite = RedPacketImageManager::Load(RedPacketImageManager::Instance()->GetSpriteByBonusType(row.bonusType));
    icon->SetSprite(sprite);
    icon->SetEnabled(sprite != nullptr);
  }
  if (desc) desc->SetText(row.desc);
}

}  // namespace quvi::cashRedPacket
