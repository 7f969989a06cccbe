/*
 * Shows the bonus text, its icon and a strategy-dependent headline, then closes itself by timer.
 * The timer is started even when the layout has no controller, so the window does not stay up in
 * that case.
 */
#include "redpacket/common/Red2GetADRewardWindow.h"

#include "framework/ui/GameUIManager.h"
#include "framework/ui/WindowRegistry.h"
#include "platform/tween/DOTween.h"
#include "redpacket/common/Red2GetADRewardWindowCtrl.h"
#include "redpacket/common/RedPacketWindowParam.h"
#include "redpacket/core/CGBase.h"
#include "redpacket/core/Red2GetCashRewardParams.h"

namespace quvi::cashRedPacket {

REGISTER_WINDOW(Red2GetADRewardWindow);

std::string Red2GetADRewardWindow::TipsText(const std::string& strategy) {
  return strategy == "D" ? "<size=46>获得3倍奖励</size>" : "<size=32>看视频辛苦啦</size>";
}

void Red2GetADRewardWindow::OnLoadSuccess() {
  WindowBase::OnLoadSuccess();
  ctrl = Ctrl<Red2GetADRewardWindowCtrl>();
  const auto* p = WindowParamAs<Red2GetADRewardWindowParameter>(*this);
  if (ctrl) {
    if (ctrl->desc) ctrl->desc->SetText(p ? p->desc : std::string());
    if (ctrl->rewardIcon) ctrl->rewardIcon->SetSprite(p && p->bonusType == 1 ? ctrl->goldSprite : ctrl->redSprite);
    if (ctrl->tips) ctrl->tips->SetText(TipsText(CGBase::UserStrategy()));
  }
  // CloseUI names a window type, not this instance. If the window has already closed, the flag
  // stops the old timer from closing another one opened within its two seconds.
  std::weak_ptr<bool> alive = alive_;
  engine::DOTween::DelayedCall(
      kLifeSeconds,
      [alive] {
        if (auto flag = alive.lock(); flag && *flag)
          framework::GameUIManager::GetInstance()->CloseUI<Red2GetADRewardWindow>();
      },
      true);
}

void Red2GetADRewardWindow::OnClose() {
  *alive_ = false;
  WindowBase::OnClose();
}

}  // namespace quvi::cashRedPacket
