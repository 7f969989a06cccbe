/*
 * Shows the time left until the next red rain and closes the window when the countdown ends.
 * Loading wires the button and the countdown event and refreshes once; each later tick goes
 * through Refresh, which either updates the text or calls CloseSelf. Three flags order the close:
 * created_ permits it, closePending_ keeps an early request for the update action, and closed_
 * blocks repeats.
 */
#include "redpacket/core/RedRainCountWindow.h"

#include "framework/ui/GameUIManager.h"
#include "framework/ui/WindowRegistry.h"
#include "redpacket/core/CountData.h"
#include "redpacket/core/GlobalRedPacketManager.h"
#include "redpacket/core/RedRainCountWindowCtrl.h"

namespace quvi::cashRedPacket {

REGISTER_WINDOW(RedRainCountWindow);

bool RedRainCountWindow::RainReady() {
  GlobalRedPacketManager* hub = GlobalRedPacketManager::Instance();
  CountData* count = hub ? hub->redRainCountData.get() : nullptr;
  return !count || count->isCountOver;
}

void RedRainCountWindow::OnLoadSuccess() {
  WindowBase::OnLoadSuccess();
  ctrl = Ctrl<RedRainCountWindowCtrl>();
  if (!ctrl) return;
  if (ctrl->confirmBtn) ctrl->confirmBtn->onClick.AddListener([this] { CloseSelf(); });
  // A close asked for before the manager has registered the window runs on the next frame.
  ctrl->AddUpdateAction([this] {
    if (closePending_ && created_) CloseSelf();
  });
  countSub_ = GlobalRedPacketManager::countEvent().Subscribe([this](CountData* c) { Refresh(c); });
  GlobalRedPacketManager* hub = GlobalRedPacketManager::Instance();
  // Fills the text at once instead of leaving it empty until the next tick.
  Refresh(hub ? hub->redRainCountData.get() : nullptr);
}

void RedRainCountWindow::OnCreate() {
  created_ = true;
  if (RainReady()) closePending_ = true;
}

void RedRainCountWindow::Refresh(CountData* countData) {
  // Null passes this filter on purpose of the first refresh: without a countdown it must still
  // reach the RainReady() check and close.
  if (countData && countData->countType != CountType::RedRain) return;
  if (RainReady()) {
    CloseSelf();
    return;
  }
  GlobalRedPacketManager* hub = GlobalRedPacketManager::Instance();
  // The hub and its countdown exist here, because RainReady() is true when either is missing and
  // that case has returned above.
  if (ctrl && ctrl->remainTime) ctrl->remainTime->SetText(hub->redRainCountData->countStr);
}

void RedRainCountWindow::CloseSelf() {
  if (closed_) return;
  if (!created_) {
    closePending_ = true;
    return;
  }
  closePending_ = false;
  framework::GameUIManager::GetInstance()->CloseUI<RedRainCountWindow>();
}

void RedRainCountWindow::OnClose() {
  closed_ = true;
  // The event handler captures this window, so the subscription must end before the window goes
  // away.
  if (countSub_) countSub_->Release();
  countSub_.reset();
  WindowBase::OnClose();
}

}  // namespace quvi::cashRedPacket
