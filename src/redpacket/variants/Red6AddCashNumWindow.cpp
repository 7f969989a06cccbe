/*
 * Closes a notice on a press and opens the cash task window after a delay equal to the notice's
 * closing animation.
 */
#include "redpacket/variants/Red6AddCashNumWindow.h"

#include "framework/ui/GameUIManager.h"
#include "framework/ui/WindowRegistry.h"
#include "platform/tween/DOTween.h"
#include "redpacket/core/RedPacketWindows.h"
#include "redpacket/variants/Red6AddCashNumWindowCtrl.h"

namespace quvi::cashRedPacket {

REGISTER_WINDOW(Red6AddCashNumWindow);

void Red6AddCashNumWindow::OnLoadSuccess() {
  WindowBase::OnLoadSuccess();
  ctrl = Ctrl<Red6AddCashNumWindowCtrl>();
  if (!ctrl || !ctrl->closeBtn) return;
  const float closeTime = ctrl->CloseAnimTime;
  ctrl->closeBtn->onClick.AddListener([closeTime] {
    // Only a close that succeeded schedules the reopening. The delay was copied earlier, so the
    // controller isn't needed afterwards.
    if (!framework::GameUIManager::GetInstance()->CloseUI<Red6AddCashNumWindow>()) return;
    engine::DOTween::DelayedCall(closeTime, [] { RedPacketWindows::Current().Open("Red6CashTaskWindow", std::any()); });
  });
}

}  // namespace quvi::cashRedPacket
