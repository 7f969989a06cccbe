/*
 * Shows or hides the kept level packet on the GamePassRedPacketLongStateChange event: true flies
 * the button from the canvas centre to its place, while false or a tap hides it. OnCreatedAction
 * records the resting place that later calls put the button back to, so it has to run before the
 * first state change. DestroyAction ends both the subscription and the flight.
 */
#include "redpacket/variants/Red6GamePassRedIcon.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "redpacket/core/Red6RequestRedPacketParameter.h"
#include "redpacket/core/RedPacketFEvent.h"
#include "redpacket/core/RedPacketWindows.h"

namespace quvi::cashRedPacket {

REGISTER_COMPONENT(Red6GamePassRedIcon);

void Red6GamePassRedIcon::DescribeFields(engine::FieldTable<Red6GamePassRedIcon>& f) {
  f.Field("mainBtn", static_cast<engine::Ref<engine::Button> Red6GamePassRedIcon::*>(&RedPacketModel::mainBtn)).Field("bgObj", &Red6GamePassRedIcon::bgObj);
}

void Red6GamePassRedIcon::OnCreatedAction() {
  RedPacketModel::OnCreatedAction();
  subscription_ = RedPacketFEvent::GamePassRedPacketLongStateChange().Subscribe({this, &Red6GamePassRedIcon::OnStateChange});
  if (bgObj) bgObj->SetActive(false);
  // Read once, before a flight has moved the button.
  if (mainBtn) restAnchored_ = mainBtn->transform()->anchoredPosition();
}

void Red6GamePassRedIcon::DestroyAction() {
  RedPacketModel::DestroyAction();
  // Ends the subscription, which was made with a bare this, before the component goes away.
  if (subscription_) subscription_->Release();
  subscription_.reset();
  if (mainAnim) mainAnim->Kill();
}

// Leaves out the base version and always ends with the button hidden. Since isOpen is constantly
// true, it is OnStateChange that makes the icon visible.
void Red6GamePassRedIcon::RefreshMainBtnState() {
  if (!mainBtn) return;
  // Where the icon rests; not while it is flying there.
  if (!mainAnim || !mainAnim->IsPlaying()) {
    startPos = mainBtn->transform()->position();
    hasStartPos_ = true;
  }
  mainBtn->gameObject()->SetActive(false);
}

void Red6GamePassRedIcon::OnStateChange(bool show) {
  if (!mainBtn) return;
  if (!show) {
    Hide();
    return;
  }
  engine::RectTransform* rect = mainBtn->transform();
  // The earlier flight has to stop before the button is put back, or both would move it.
  if (mainAnim) mainAnim->Kill();
  // Its resting place in the layout, read now that the screen is laid out.
  rect->SetAnchoredPosition(restAnchored_);
  // DOMove works in world space while the resting place is kept as an anchored position, so the
  // target is read after the button has been put there.
  startPos = rect->position();
  hasStartPos_ = true;
  mainBtn->gameObject()->SetActive(true);
  if (bgObj) bgObj->SetActive(false);
  // From the middle of the screen to its place.
  engine::Vector2 from = startPos;
  // Without a canvas the flight starts and ends at the same point.
  if (engine::Canvas* canvas = rect->gameObject()->GetComponentInParent<engine::Canvas>()) {
    engine::Vector2 corners[4];
    canvas->transform()->GetWorldCorners(corners);
    // Corners 0 and 2 lie opposite each other, so their mean is the centre: (0, 0) and (1080,
    // 1920) give (540, 960).
    from = (corners[0] + corners[2]) * 0.5f;
  }
  rect->SetPosition(from);
  // The callback holds its own Ref to the background and so does not need this; the background
  // appears once the icon has landed.
  engine::Ref<engine::GameObject> bg = bgObj;
  mainAnim = engine::DOMove(rect, startPos, kFlySeconds)->OnComplete([bg] {
    if (bg) bg->SetActive(true);
  });
}

void Red6GamePassRedIcon::Hide() {
  if (mainAnim) mainAnim->Kill();
  if (mainBtn) {
    // A flight killed halfway would leave the button off its place, and RefreshMainBtnState would
    // then record that spot as startPos.
    mainBtn->transform()->SetAnchoredPosition(restAnchored_);
    mainBtn->gameObject()->SetActive(false);
  }
  if (bgObj) bgObj->SetActive(false);
}

void Red6GamePassRedIcon::MainBtnClickAction() {
  RedPacketModel::MainBtnClickAction();
  RedPacketWindows::Current().Open("Red6RequestRedPacketWindow",
                                   Red6RequestRedPacketParameter{Red6DividentType::LevelLong, 0, nullptr});
  // Hidden at once, whatever happens in the window; a later true event brings the icon back.
  Hide();
}

}  // namespace quvi::cashRedPacket
