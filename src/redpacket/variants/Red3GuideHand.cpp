/*
 * Runs the guide hand's tween from enable to disable; each enable starts again at startPos.
 */
#include "redpacket/variants/Red3GuideHand.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/tween/TweenShortcuts.h"

namespace quvi::cashRedPacket {

REGISTER_COMPONENT(Red3GuideHand);

void Red3GuideHand::DescribeFields(engine::FieldTable<Red3GuideHand>& f) {
  f.Field("hand", &Red3GuideHand::hand).Field("startPos", &Red3GuideHand::startPos).Field("endPos", &Red3GuideHand::endPos);
}

void Red3GuideHand::OnEnable() {
  if (!hand || !startPos || !endPos) return;
  // A tween left from an earlier enable would pull the hand against the new one.
  if (anim) anim->Kill();
  hand->gameObject()->SetActive(true);
  hand->SetLocalPosition(startPos->localPosition());
  // Linear easing with endless yoyo loops: 0.8 s out, 0.8 s back.
  anim = engine::DOLocalMove(hand.get(), endPos->localPosition(), kMoveTime)
             ->SetEase(engine::Ease::Linear)
             ->SetLoops(-1, engine::LoopType::Yoyo);
}

void Red3GuideHand::OnDisable() {
  if (anim) anim->Kill();
  // Dropped so that a later enable does not kill the same tween again.
  anim = nullptr;
  if (hand) hand->gameObject()->SetActive(false);
}

}  // namespace quvi::cashRedPacket
