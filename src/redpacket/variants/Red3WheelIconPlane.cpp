/*
 * Drives a wheel's entry icon through its locked, open and hidden states, asking the subclass's
 * virtual rules each time. InitMainBtn decides the look, and Start, the login event and matching
 * count events all lead to it. It also moves unlockAnimState from 0 to 1, which the close action
 * added while locked picks up in ShowUnlockAnim. From there the shake hands over to FlyIn.
 */
#include "redpacket/variants/Red3WheelIconPlane.h"

#include "framework/ui/GameUIManager.h"
#include "platform/tween/DOTween.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/RectTransform.h"
#include "redpacket/core/GlobalRedPacketManager.h"
#include "redpacket/core/RedPacketGlobalConfig.h"
#include "redpacket/core/RedPacketUtils.h"
#include "redpacket/core/RedPacketWindows.h"

namespace quvi::cashRedPacket {

namespace {
constexpr float kFlyTime = 1.0f;
constexpr float kFlyAlpha = 0.5f;
}  // namespace

// The search resumes after the inserted value, so a value that itself contains "{0}" is not
// expanded again. With "Lv{0}" and "12" the key is found at 2, the text becomes "Lv12" and the
// next search starts at 4.
std::string Red3FormatText(std::string text, const std::string& value) {
  const std::string key = "{0}";
  for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
    text.replace(at, key.size(), value);
  return text;
}

void Red3WheelIconPlane::Awake() {
  if (mainBtn) {
    mainBtn->onClick.AddListener([this] { OnClick(); });
    mainBtn->gameObject()->SetActive(false);
  }
  if (unlockMaskObj) unlockMaskObj->SetActive(false);
  AutoRelease(GlobalRedPacketManager::LoginDataEvent().Subscribe({this, &Red3WheelIconPlane::InitMainBtn}));
  AutoRelease(GlobalRedPacketManager::countEvent().Subscribe({this, &Red3WheelIconPlane::RefreshTime}));
}

void Red3WheelIconPlane::Start() { InitMainBtn(); }

void Red3WheelIconPlane::OnDestroy() {
  // The close action is not held by AutoRelease, so it is taken back by hand before the base
  // clean-up.
  RemoveCloseAction();
  if (unlockAnim) unlockAnim->Kill();
  UIFEventAutoRelease::OnDestroy();
}

void Red3WheelIconPlane::AddCloseAction() {
  if (isAddCloseAction) return;
  isAddCloseAction = true;
  if (auto* windows = framework::GameUIManager::GetInstance())
    windows->AddCloseAction(framework::GameUIManager::Listener(this, &Red3WheelIconPlane::ShowUnlockAnim));
}

void Red3WheelIconPlane::RemoveCloseAction() {
  if (!isAddCloseAction) return;
  isAddCloseAction = false;
  if (auto* windows = framework::GameUIManager::GetInstance())
    windows->RemoveCloseAction(framework::GameUIManager::Listener(this, &Red3WheelIconPlane::ShowUnlockAnim));
}

void Red3WheelIconPlane::InitMainBtn() {
  // Both parts are hidden first, so the closed and time-over returns below leave nothing of an
  // earlier state on screen.
  if (mainBtn) mainBtn->gameObject()->SetActive(false);
  if (lockTips) lockTips->gameObject()->SetActive(false);
  if (!WheelIsOpen()) return;
  if (WheelIsLock()) {
    if (mainBtn) {
      if (auto* image = mainBtn->gameObject()->GetComponent<engine::Image>()) image->SetSprite(UnLockSprite);
      mainBtn->gameObject()->SetActive(true);
    }
    if (lockTips) {
      lockTips->gameObject()->SetActive(true);
      lockTips->SetText(LockText());
    }
    unlockAnimState = 0;
    AddCloseAction();
    return;
  }
  // Only 0 moves on to 1: an icon that was not seen locked stays at -1 with no animation due, and
  // one that has played stays at 2.
  if (unlockAnimState == 0) unlockAnimState = 1;
  if (WheelTimeIsOver() || !mainBtn) return;
  if (auto* image = mainBtn->gameObject()->GetComponent<engine::Image>()) image->SetSprite(lockSprite);
  mainBtn->gameObject()->SetActive(true);
}

void Red3WheelIconPlane::RefreshTime(CountData* countData) {
  if (countData && countData->countType == OwnCount()) InitMainBtn();
}

void Red3WheelIconPlane::OnClick() {
  if (auto* hub = GlobalRedPacketManager::Instance()) hub->DataTracking(ClickEvent());
  if (WheelIsLock())
    RedPacketGlobalConfig::ShowTips(LockText());
  else
    RedPacketWindows::Current().Open(WindowClass(), std::any());
}

void Red3WheelIconPlane::ShowUnlockAnim() {
  // While the animation is not due, the action stays registered and waits for a later close.
  if (unlockAnimState != 1 || !RedPacketUtils::IsBackTopWindow()) return;
  // Marked as played before the shake starts, so a window closing meanwhile cannot start a second
  // one.
  unlockAnimState = 2;
  RemoveCloseAction();
  if (unlockMaskObj) unlockMaskObj->SetActive(true);
  if (!unlockIcon) {
    if (unlockMaskObj) unlockMaskObj->SetActive(false);
    return;
  }
  engine::Ref<Red3WheelIconPlane> self(this);
  unlockAnim = RedPacketUtils::AddShakeAnim(unlockIcon->gameObject(), 1);
  unlockAnim->OnComplete([self] {
    if (!self) return;
    self->OnUnlockShakeEnd();
    self->FlyIn();
  });
}

void Red3WheelIconPlane::FlyIn() {
  if (!unlockIcon || !mainBtn) return;
  engine::RectTransform* icon = unlockIcon->gameObject()->transform();
  // The fade's callback holds the mask itself and so needs nothing from this component, which may
  // be gone when the fade ends.
  engine::Ref<engine::GameObject> mask = unlockMaskObj;
  engine::DOMove(icon, mainBtn->gameObject()->transform()->position(), kFlyTime);
  engine::DOScale(icon, 1.0f, kFlyTime);
  engine::DOFade(unlockIcon.get(), kFlyAlpha, kFlyTime)->OnComplete([mask] {
    if (mask) mask->SetActive(false);
  });
}

}  // namespace quvi::cashRedPacket
