#include "redpacket/core/RedPacketFangChenMiWindow.h"

#include "framework/ui/GameUIManager.h"
#include "framework/ui/WindowRegistry.h"
#include "redpacket/core/RedPacketFangChenMiWindowCtrl.h"

namespace quvi::cashRedPacket {

REGISTER_WINDOW(RedPacketFangChenMiWindow);

void RedPacketFangChenMiWindow::OnLoadSuccess() {
  WindowBase::OnLoadSuccess();
  ctrl = Ctrl<RedPacketFangChenMiWindowCtrl>();
  if (!ctrl) return;
  if (ctrl->desc) ctrl->desc->SetText(kNotice);
  if (ctrl->closeBtn)
    ctrl->closeBtn->onClick.AddListener(
        [] { framework::GameUIManager::GetInstance()->CloseUI<RedPacketFangChenMiWindow>(); });
}

}  // namespace quvi::cashRedPacket
