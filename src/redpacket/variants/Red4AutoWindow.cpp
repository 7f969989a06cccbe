/*
 * Prepares the head-up window with its pass button hidden and wires that button to a simulated
 * level pass.
 */
#include "redpacket/variants/Red4AutoWindow.h"

#include "framework/ui/WindowRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "redpacket/core/CGBase.h"
#include "redpacket/core/GlobalRedPacketManager.h"
#include "redpacket/variants/Red4AutoWindowCtrl.h"

namespace quvi::cashRedPacket {

REGISTER_WINDOW(Red4AutoWindow);

void Red4AutoWindow::OnLoadSuccess() {
  WindowBase::OnLoadSuccess();
  ctrl = Ctrl<Red4AutoWindowCtrl>();
  if (!ctrl || !ctrl->gamePassBtn) return;
  ctrl->gamePassBtn->gameObject()->SetActive(false);
  ctrl->gamePassBtn->onClick.AddListener([] { SendTestGamePass(); });
}

void Red4AutoWindow::SendTestGamePass() {
  // Both counters are stored before the report reads them back: 4 passes and level 7 become 5 and
  // 8, and those are sent. Without a hub they stay raised and only a warning is logged.
  CGBase::UserMaxPassNum(CGBase::UserMaxPassNum() + 1);
  CGBase::PlayerMaxLevel(CGBase::PlayerMaxLevel() + 1);
  if (auto* hub = GlobalRedPacketManager::Instance())
    hub->SendDUserLuckGamePass(CGBase::UserMaxPassNum(), CGBase::PlayerMaxLevel(), nullptr, nullptr);
  else
    engine::Debug::LogWarning("[RedPacket] level pass without a red-packet hub; not reported");
}

}  // namespace quvi::cashRedPacket
