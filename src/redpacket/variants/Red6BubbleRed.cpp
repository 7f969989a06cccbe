/*
 * Drives one bubble button: Awake hooks up the tap, Start launches an endless bobbing tween on the
 * button, and OnDestroy stops that tween. A tap opens the request window with the Bubble type,
 * asks the bubble plane to close the bubble at this component's index, and then reports the tap.
 */
#include "redpacket/variants/Red6BubbleRed.h"

#include <any>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/RectTransform.h"
#include "redpacket/core/GlobalRedPacketManager.h"
#include "redpacket/core/Red6RequestRedPacketParameter.h"
#include "redpacket/core/RedPacketWindows.h"
#include "redpacket/variants/Red6BubblePlane.h"

namespace quvi::cashRedPacket {

REGISTER_COMPONENT(Red6BubbleRed);

void Red6BubbleRed::DescribeFields(engine::FieldTable<Red6BubbleRed>& f) {
  f.Field("mainBtn", &Red6BubbleRed::mainBtn)
      .Field("upDis", &Red6BubbleRed::upDis)
      .Field("animDuration", &Red6BubbleRed::animDuration);
}

void Red6BubbleRed::Awake() {
  if (!mainBtn) return;
  // The listener holds a Ref and checks it on each tap, so a tap does nothing once the Ref no
  // longer resolves.
  mainBtn->onClick.AddListener([self = engine::Ref<Red6BubbleRed>(this)] {
    if (auto* s = self.get()) s->MainBtnClickAction();
  });
}

void Red6BubbleRed::Start() {
  if (!mainBtn) return;
  // The target is a local position, not an offset: with the defaults the button moves to (0, 100)
  // in one second and back in the next.
  bob_ = engine::DOLocalMove(mainBtn->transform(), {0, upDis}, animDuration)
             ->SetEase(engine::Ease::InOutSine)
             ->SetLoops(-1, engine::LoopType::Yoyo);
}

void Red6BubbleRed::OnDestroy() {
  // With a loop count of -1 the tween does not end by itself, so it has to be killed here.
  if (bob_) bob_->Kill();
}

void Red6BubbleRed::MainBtnClickAction() {
  RedPacketWindows::Current().Open("Red6RequestRedPacketWindow",
                                   Red6RequestRedPacketParameter{Red6DividentType::Bubble, 0, nullptr});
  if (Red6BubblePlane* plane = Red6BubblePlane::instance.get()) plane->CloseBubble(index);
  if (GlobalRedPacketManager* hub = GlobalRedPacketManager::Instance()) hub->DataTracking("Red6BubbleRedMainBtnClick");
}

}  // namespace quvi::cashRedPacket
