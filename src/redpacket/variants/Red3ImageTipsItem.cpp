/*
 * Slides a tip in, holds it and slides it out when the tip manager announces new draw chances.
 * Awake subscribes to the shared event, OnTips filters by kind and adds up the count, and Slide
 * plays the sequence. isPlayAnim and tipCount link the last two: they are reset when a slide ends.
 */
#include "redpacket/variants/Red3ImageTipsItem.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/tween/DOTween.h"
#include "platform/tween/TweenShortcuts.h"
#include "redpacket/core/GCNewLogin.h"
#include "redpacket/core/RedPacketGlobalConfig.h"
#include "redpacket/variants/Red388IconPlane.h"

namespace quvi::cashRedPacket {

REGISTER_COMPONENT(Red3ImageTipsItem);

void Red3ImageTipsItem::DescribeFields(engine::FieldTable<Red3ImageTipsItem>& f) {
  f.Field("tipsObj", &Red3ImageTipsItem::tipsObj)
      .Field("desc", &Red3ImageTipsItem::desc)
      .Field("_red3ImageTipType", &Red3ImageTipsItem::_red3ImageTipType)
      .Field("animStartPos", &Red3ImageTipsItem::animStartPos)
      .Field("animEndPos", &Red3ImageTipsItem::animEndPos);
}

void Red3ImageTipsItem::Awake() {
  AutoRelease(Red3ImageTipManager::Instance().Red3ImageTipsFEvent.Subscribe({this, &Red3ImageTipsItem::OnTips}));
  if (tipsObj) tipsObj->gameObject()->SetActive(false);
}

// The sequence moves this item's tip, so it is killed before the base class cleans up.
void Red3ImageTipsItem::OnDestroy() {
  if (animSequence) animSequence->Kill();
  UIFEventAutoRelease::OnDestroy();
}

// A tip makes sense only if its wheel is unlocked, open and has draw time left; without an account
// the answer is no.
bool Red3ImageTipsItem::WheelAvailable(Red3ImageTipType kind) {
  std::shared_ptr<GCNewLogin> account = GCNewLogin::Current();
  if (!account) return false;
  if (kind == Red3ImageTipType::Get88Chance)
    return !Red388IconPlane::isLock() && Red388IconPlane::isOpen() && account->singleADrawRemainTime > 0;
  return !RedPacketGlobalConfig::Red3100WindowIsLock() && RedPacketGlobalConfig::Red3100WindowIsOpen() &&
         account->singleBDrawRemainTime > 0;
}

std::string Red3ImageTipsItem::TipText(Red3ImageTipType kind, int count) {
  const char* lead = kind == Red3ImageTipType::Get88Chance ? "领取在线红包,抽奖次数+" : "观看广告成功,抽奖次数+";
  return lead + std::to_string(count);
}

void Red3ImageTipsItem::OnTips(Red3ImageTipType kind, int count) {
  // Each item hears both kinds and keeps its own. A count refused here is lost, since the manager
  // has already emptied its table.
  if (int(kind) != _red3ImageTipType || !WheelAvailable(kind)) return;
  // If 2 arrive while +1 is on show, the tip restarts as +3; after the slide has ended it would
  // read +2.
  tipCount = isPlayAnim ? tipCount + count : count;
  Slide();
}

void Red3ImageTipsItem::Slide() {
  if (!tipsObj || !animStartPos || !animEndPos) return;
  // A count that arrives mid-slide restarts the slide with the sum.
  if (animSequence) animSequence->Kill();
  isPlayAnim = true;
  engine::RectTransform* tip = tipsObj.get();
  const engine::Vector2 start = animStartPos->localPosition();
  const engine::Vector2 end = animEndPos->localPosition();
  tip->gameObject()->SetActive(true);
  // A restarted slide may find the tip halfway, so it is put back at the start first.
  tip->SetLocalPosition(start);
  if (desc) desc->SetText(TipText(Red3ImageTipType(_red3ImageTipType), tipCount));
  // The callback checks this reference before use, as the item may be gone by then.
  engine::Ref<Red3ImageTipsItem> self(this);
  animSequence = engine::DOTween::Sequence();
  animSequence->Append(engine::DOLocalMove(tip, end, kMoveTime))
      ->AppendInterval(kStayTime)
      ->Append(engine::DOLocalMove(tip, start, kMoveTime))
      ->AppendCallback([self, start] {
        if (!self) return;
        if (self->tipsObj) {
          self->tipsObj->SetLocalPosition(start);
          self->tipsObj->gameObject()->SetActive(false);
        }
        // From here on, a new count starts afresh instead of adding to the old one.
        self->isPlayAnim = false;
        self->tipCount = 0;
      });
}

}  // namespace quvi::cashRedPacket
