/*
 * Offers the player a further request window. The close button just closes the hint; the try
 * button closes it and then opens the request window. Closing ends in OnClose, which broadcasts an
 * event to the icon, so neither button handler has to send it.
 */
#include "redpacket/variants/Red6ADHelpWindow.h"

#include "framework/ui/GameUIManager.h"
#include "framework/ui/WindowRegistry.h"
#include "redpacket/core/Red6RequestRedPacketParameter.h"
#include "redpacket/core/RedPacketFEvent.h"
#include "redpacket/core/RedPacketWindows.h"
#include "redpacket/variants/Red6ADHelpWindowCtrl.h"

namespace quvi::cashRedPacket {

REGISTER_WINDOW(Red6ADHelpWindow);

void Red6ADHelpWindow::OnLoadSuccess() {
  WindowBase::OnLoadSuccess();
  ctrl = Ctrl<Red6ADHelpWindowCtrl>();
  if (!ctrl) return;
  if (ctrl->closeBtn)
    ctrl->closeBtn->onClick.AddListener([] { framework::GameUIManager::GetInstance()->CloseUI<Red6ADHelpWindow>(); });
  if (ctrl->tryBtn)
    ctrl->tryBtn->onClick.AddListener([] {
      framework::GameUIManager::GetInstance()->CloseUI<Red6ADHelpWindow>();
      // Opened as a bubble request with task id 0 and no follow-up callback, as no task row stands
      // behind it.
      RedPacketWindows::Current().Open("Red6RequestRedPacketWindow",
                                       Red6RequestRedPacketParameter{Red6DividentType::Bubble, 0, nullptr});
    });
}

void Red6ADHelpWindow::OnClose() {
  WindowBase::OnClose();
  RedPacketFEvent::Red6RedHelpShowIcon().BroadCastEvent();
}

}  // namespace quvi::cashRedPacket
