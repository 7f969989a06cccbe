#include "redpacket/variants/Red3AutoWindow.h"

#include "framework/ui/WindowRegistry.h"
#include "redpacket/common/Red2AutoWindow.h"
#include "redpacket/variants/Red3AutoWindowCtrl.h"

namespace quvi::cashRedPacket {

REGISTER_WINDOW(Red3AutoWindow);

void Red3AutoWindow::OnLoadSuccess() {
  WindowBase::OnLoadSuccess();
  ctrl = Ctrl<Red3AutoWindowCtrl>();
  // The same level pass as strategy B's: both stored maxima grow by one and the pass is reported.
  if (ctrl && ctrl->gamePassBtn) ctrl->gamePassBtn->onClick.AddListener([] { Red2AutoWindow::SendNextGamePass(); });
}

}  // namespace quvi::cashRedPacket
