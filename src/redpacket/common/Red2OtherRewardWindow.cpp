/*
 * Fills the dialog's texts from its open parameters and wires the confirm button, which runs the
 * caller's action and then closes the window.
 */
#include "redpacket/common/Red2OtherRewardWindow.h"

#include <functional>

#include "framework/ui/GameUIManager.h"
#include "framework/ui/WindowRegistry.h"
#include "redpacket/common/Red2OtherRewardWindowCtrl.h"
#include "redpacket/common/Red2OtherRewardWindowParameterBase.h"
#include "redpacket/common/RedPacketWindowParam.h"

namespace quvi::cashRedPacket {

REGISTER_WINDOW(Red2OtherRewardWindow);

void Red2OtherRewardWindow::OnLoadSuccess() {
  WindowBase::OnLoadSuccess();
  ctrl = Ctrl<Red2OtherRewardWindowCtrl>();
  if (!ctrl) return;
  const auto* p = WindowParamAs<Red2OtherRewardWindowParameterBase>(*this);
  // When p is null both texts stay untouched and the button just closes the dialog.
  if (p && ctrl->contentDesc) ctrl->contentDesc->SetText(p->contentDesc);
  if (p && ctrl->confirmDesc) ctrl->confirmDesc->SetText(p->confirmDesc);
  // The listener captures a copy, so it does not rely on the parameter object still existing at
  // the click.
  std::function<void()> confirmAction = p ? p->confirmAction : nullptr;
  if (ctrl->confirmBtn)
    ctrl->confirmBtn->onClick.AddListener([confirmAction] {
      if (confirmAction) confirmAction();
      framework::GameUIManager::GetInstance()->CloseUI<Red2OtherRewardWindow>();
    });
}

}  // namespace quvi::cashRedPacket
