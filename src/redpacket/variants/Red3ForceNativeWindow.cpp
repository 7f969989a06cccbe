/*
 * Connects the close button and the native ad slot when the window loads, and hides the ad when it
 * closes. Both ad calls depend on the same global setting, while the close button works without
 * it.
 */
#include "redpacket/variants/Red3ForceNativeWindow.h"

#include "framework/ui/GameUIManager.h"
#include "framework/ui/WindowRegistry.h"
#include "redpacket/common/Red2NativeAdSlot.h"
#include "redpacket/core/RedPacketGlobalConfig.h"
#include "redpacket/variants/Red3ForceNativeWindowCtrl.h"

namespace quvi::cashRedPacket {

REGISTER_WINDOW(Red3ForceNativeWindow);

void Red3ForceNativeWindow::OnLoadSuccess() {
  WindowBase::OnLoadSuccess();
  auto* ctrl = Ctrl<Red3ForceNativeWindowCtrl>();
  if (!ctrl) return;
  if (ctrl->delayCloseBtn) {
    // The action is attached before the count starts, so the button has its handler by the time it
    // can be used.
    ctrl->delayCloseBtn->AddCloseAction([this] { framework::GameUIManager::GetInstance()->CloseUI(className()); });
    ctrl->delayCloseBtn->StartCount(3);
  }
  if (RedPacketGlobalConfig::isOpenNativeAD()) Red2NativeAdSlot::Show(ctrl->adRect.get(), "Red3ForceNativeWindow");
}

void Red3ForceNativeWindow::OnClose() {
  if (RedPacketGlobalConfig::isOpenNativeAD()) Red2NativeAdSlot::Hide();
  WindowBase::OnClose();
}

}  // namespace quvi::cashRedPacket
