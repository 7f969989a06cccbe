/*
 * Shows the sign-in days and sends the player to the video gate to sign. OnLoadSuccess collects
 * the day items and wires the buttons, RefreshData paints items and button from the current
 * account, and Sign opens the gate with the Sign kind.
 */
#include "redpacket/variants/Red6SignWindow.h"

#include "framework/ui/GameUIManager.h"
#include "framework/ui/WindowRegistry.h"
#include "platform/ui/Image.h"
#include "redpacket/core/GCNewLogin.h"
#include "redpacket/core/Red6RequestRedPacketParameter.h"
#include "redpacket/core/RedPacketWindows.h"
#include "redpacket/variants/Red6SignListItem.h"
#include "redpacket/variants/Red6SignWindowCtrl.h"

namespace quvi::cashRedPacket {

REGISTER_WINDOW(Red6SignWindow);

void Red6SignWindow::OnLoadSuccess() {
  WindowBase::OnLoadSuccess();
  ctrl = Ctrl<Red6SignWindowCtrl>();
  if (!ctrl) return;
  if (ctrl->closeBtn)
    ctrl->closeBtn->onClick.AddListener([] { framework::GameUIManager::GetInstance()->CloseUI<Red6SignWindow>(); });
  if (ctrl->itemList)
    for (Red6SignListItem* item : ctrl->itemList->GetComponentsInChildren<Red6SignListItem>(true)) items.emplace_back(item);
  if (ctrl->signBtn)
    ctrl->signBtn->onClick.AddListener([] {
      // The window is looked up at the time of the tap instead of being captured, so a late tap
      // finds null and does nothing.
      if (auto* w = framework::GameUIManager::GetInstance()->GetUI<Red6SignWindow>()) w->Sign();
    });
}

void Red6SignWindow::RefreshData() {
  if (!ctrl) return;
  std::shared_ptr<GCNewLogin> account = GCNewLogin::Current();
  const int total = account ? account->totalSignCount : 0;
  // An item's day is its place in the list plus 1, so the order of the children decides the
  // numbering.
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i]) items[i]->Refresh(int(i) + 1, total);
  const bool hadSign = account && account->hadSign;
  if (ctrl->signBtn)
    if (auto* image = ctrl->signBtn->GetComponent<engine::Image>()) image->SetSprite(hadSign ? ctrl->haveSignImg : ctrl->noSignImg);
  if (ctrl->signBtnText) ctrl->signBtnText->SetText(hadSign ? "已签到" : "立即签到");
}

void Red6SignWindow::Sign() {
  std::shared_ptr<GCNewLogin> account = GCNewLogin::Current();
  // Only an account that has already signed stops here; without an account the gate still opens.
  if (account && account->hadSign) return;
  RedPacketWindows::Current().Open("Red6RequestRedPacketWindow",
                                   Red6RequestRedPacketParameter{Red6DividentType::Sign, 0, nullptr});
  framework::GameUIManager::GetInstance()->CloseUI<Red6SignWindow>();
}

}  // namespace quvi::cashRedPacket
