/*
 * Drives the delayed parts of a window from one timer. RefreshData hooks Tick into the
 * controller's frame updates, and Tick shows the banner, the native ad and the late close button
 * once their delays have passed. Closing clears the shared alive_ flag, which stops the hook.
 */
#include "redpacket/variants/Red6WindowBase.h"

#include "framework/ui/UICtrlBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/RectTransform.h"
#include "redpacket/variants/Red6Ads.h"

namespace quvi::cashRedPacket {

void Red6WindowBase::RefreshData() {
  WindowBase::RefreshData();
  // Without a controller ticking_ stays false, so a later refresh can still register the timer.
  framework::UICtrlBase* ctrl = CtrlBase();
  // Registered once: a later RefreshAllData must not make the timer run twice as fast.
  if (!ctrl || ticking_) return;
  ticking_ = true;
  std::weak_ptr<bool> alive = alive_;
  ctrl->AddUpdateAction([this, alive] {
    if (auto flag = alive.lock(); flag && *flag) Tick(engine::Time::deltaTime());
  });
}

void Red6WindowBase::Tick(float deltaTime) {
  timer += deltaTime;
  if (isShowBanner() && timer > kAdDelay && !isShowingBanner) {
    isShowingBanner = true;
    Red6Ads::Instance().showBanner();
  }
  // The flag lets the ad be requested only once, though the slot is asked for on each frame.
  if (engine::RectTransform* rect = showNative(); rect && timer > kAdDelay && !isShowingNative) {
    isShowingNative = true;
    framework::UICtrlBase* ctrl = CtrlBase();
    Red6Ads::Instance().showNative(rect, FullClassName(), ctrl ? ctrl->ctrlCanvas.get() : nullptr);
  }
  if (isHideingDelayButton && timer > kDelayCloseSeconds) {
    isHideingDelayButton = false;
    if (delayButton) delayButton->gameObject()->SetActive(true);
  }
}

void Red6WindowBase::AddFWindowDelayClose(engine::Button* button) {
  if (!button) return;
  // The wait is measured on the window's timer, not from this call: if the timer is already past 2
  // s, the next Tick shows the button again.
  delayButton = engine::Ref<engine::Button>(button);
  button->gameObject()->SetActive(false);
  isHideingDelayButton = true;
}

void Red6WindowBase::OnClose() {
  *alive_ = false;
  WindowBase::OnClose();
  // The banner stays up; windows that own it hide it themselves.
  if (isShowingNative) Red6Ads::Instance().hideNative();
}

}  // namespace quvi::cashRedPacket
