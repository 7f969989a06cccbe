/*
 * Shows the rules of the cash draw. On load it fills the configured text with the application
 * name, or leaves the layout's text when none is configured, and wires the close button.
 */
#include "redpacket/common/Red2CashLotteryExplainWindow.h"

#include "framework/ui/GameUIManager.h"
#include "framework/ui/WindowRegistry.h"
#include "redpacket/common/Red2CashLotteryExplainWindowCtrl.h"
#include "redpacket/common/Red2TextFormat.h"
#include "redpacket/core/RedPacketGlobalConfig.h"

namespace quvi::cashRedPacket {

REGISTER_WINDOW(Red2CashLotteryExplainWindow);

void Red2CashLotteryExplainWindow::OnLoadSuccess() {
  WindowBase::OnLoadSuccess();
  ctrl = Ctrl<Red2CashLotteryExplainWindowCtrl>();
  // Without the control holder the text is not filled and the close button is not wired.
  if (!ctrl) return;
  // The game fills the rules; an empty text keeps the layout's own.
  if (ctrl->explainDesc && !RedPacketGlobalConfig::Red2LotteryExplainDesc.empty())
    ctrl->explainDesc->SetText(Red2TextFormat::Fill(RedPacketGlobalConfig::Red2LotteryExplainDesc,
                                                    {RedPacketGlobalConfig::ApplicationName()}));
  // The handler closes the window by its type and keeps no pointer to it.
  if (ctrl->closeBtn)
    ctrl->closeBtn->onClick.AddListener(
        [] { framework::GameUIManager::GetInstance()->CloseUI<Red2CashLotteryExplainWindow>(); });
}

}  // namespace quvi::cashRedPacket
