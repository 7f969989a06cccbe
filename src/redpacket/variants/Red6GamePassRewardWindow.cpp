/*
 * Wires three buttons that all close the window, one of them also handed to AddFWindowDelayClose,
 * and hides the ad banner in OnClose.
 */
#include "redpacket/variants/Red6GamePassRewardWindow.h"

#include "framework/ui/GameUIManager.h"
#include "framework/ui/WindowRegistry.h"
#include "redpacket/variants/Red6Ads.h"
#include "redpacket/variants/Red6GamePassRewardWindowCtrl.h"

namespace quvi::cashRedPacket {

REGISTER_WINDOW(Red6GamePassRewardWindow);

void Red6GamePassRewardWindow::OnLoadSuccess() {
  Red6WindowBase::OnLoadSuccess();
  ctrl = Ctrl<Red6GamePassRewardWindowCtrl>();
  // Without its controls the window wires no buttons.
  if (!ctrl) return;
  auto close = [] { framework::GameUIManager::GetInstance()->CloseUI<Red6GamePassRewardWindow>(); };
  if (ctrl->closeBtn) ctrl->closeBtn->onClick.AddListener(close);
  // "继续闯关": back to the game.
  if (ctrl->getBtn) ctrl->getBtn->onClick.AddListener(close);
  if (ctrl->DelayCloseBtn) {
    ctrl->DelayCloseBtn->onClick.AddListener(close);
    AddFWindowDelayClose(ctrl->DelayCloseBtn.get());
  }
}

void Red6GamePassRewardWindow::OnClose() {
  Red6WindowBase::OnClose();
  // Done here and not in the button listener, so that it covers each close that goes through
  // OnClose.
  Red6Ads::Instance().hideBanner();
}

}  // namespace quvi::cashRedPacket
