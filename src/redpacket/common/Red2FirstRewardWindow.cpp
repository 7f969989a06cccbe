/*
 * Fills the notice from its open parameters and gives its single button one of two follow-ups.
 * Missing parameters leave the layout's own texts in place.
 */
#include "redpacket/common/Red2FirstRewardWindow.h"

#include <functional>

#include "ads/AdManager.h"
#include "framework/ui/GameUIManager.h"
#include "framework/ui/WindowRegistry.h"
#include "redpacket/common/Red2FirstRewardWindowCtrl.h"
#include "redpacket/common/RedPacketWindowParam.h"
#include "redpacket/core/Red2TipsWindowParameterBase.h"
#include "redpacket/core/RedPacketGlobalConfig.h"

namespace quvi::cashRedPacket {

REGISTER_WINDOW(Red2FirstRewardWindow);

void Red2FirstRewardWindow::OnLoadSuccess() {
  WindowBase::OnLoadSuccess();
  ads::AdManager& ads = ads::AdManager::Instance();
  if (ads.IsShowingNative()) ads.hideNative();
  ctrl = Ctrl<Red2FirstRewardWindowCtrl>();
  if (!ctrl) return;
  const auto* p = WindowParamAs<Red2TipsWindowParameterBase>(*this);
  if (p && ctrl->contentDesc) ctrl->contentDesc->SetText(p->desc);
  // An empty label keeps the text the layout already has.
  if (p && ctrl->confirmDesc && !p->btnDesc.empty()) ctrl->confirmDesc->SetText(p->btnDesc);
  // Copied into the listener, so a click needs neither the window nor its parameters.
  std::function<void()> closeAction = p ? p->closeAction : nullptr;
  if (ctrl->confirmBtn)
    ctrl->confirmBtn->onClick.AddListener([closeAction] {
      // The notice closes first, so a window opened by the action comes after it.
      framework::GameUIManager::GetInstance()->CloseUI<Red2FirstRewardWindow>();
      if (closeAction)
        closeAction();
      else
        RedPacketGlobalConfig::OnGamePassClick();
    });
}

}  // namespace quvi::cashRedPacket
