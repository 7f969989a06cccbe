/*
 * Wires the buttons of a head-up window and shows its entries by configuration switches.
 * OnLoadSuccess fetches the control holder and attaches the click handlers; RefreshData sets each
 * entry plane active from a fresh reading of the switches. The handlers keep no pointer to the
 * window: they look up the hub and the window managers at the moment of the click.
 */
#include "redpacket/common/Red2AutoWindow.h"

#include "framework/ui/GameUIManager.h"
#include "framework/ui/WindowRegistry.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "redpacket/common/Red2AutoWindowCtrl.h"
#include "redpacket/common/Red2WalletWindow.h"
#include "redpacket/core/CGBase.h"
#include "redpacket/core/GlobalRedPacketManager.h"
#include "redpacket/core/RedPacketGlobalConfig.h"
#include "redpacket/core/RedPacketWindows.h"

namespace quvi::cashRedPacket {

REGISTER_WINDOW(Red2AutoWindow);

void Red2AutoWindow::OnLoadSuccess() {
  WindowBase::OnLoadSuccess();
  ctrl = Ctrl<Red2AutoWindowCtrl>();
  // Without the control holder nothing is wired, and RefreshData returns early as well.
  if (!ctrl) return;
  if (ctrl->cashBtn)
    ctrl->cashBtn->onClick.AddListener([] { framework::GameUIManager::GetInstance()->OpenUI<Red2WalletWindow>(); });
  if (ctrl->gamePassBtn) ctrl->gamePassBtn->onClick.AddListener([] { SendNextGamePass(); });
  WireEntry(ctrl->red2SignPlane.get(), "Red2SignPlane", "Red2SignWindow");
  // The empty window name makes a tap on this entry tracked and logged without opening anything.
  WireEntry(ctrl->red2RedRainPlane.get(), "Red2RedRainPlane", "");
  WireEntry(ctrl->red2LotteryPlane.get(), "Red2LotteryPlane", "Red2LotteryWindow");
}

void Red2AutoWindow::RefreshData() {
  if (!ctrl) return;
  const Entries entries = VisibleEntries();
  if (ctrl->red2SignPlane) ctrl->red2SignPlane->SetActive(entries.sign);
  if (ctrl->red2RedRainPlane) ctrl->red2RedRainPlane->SetActive(entries.redRain);
  if (ctrl->red2LotteryPlane) ctrl->red2LotteryPlane->SetActive(entries.lottery);
}

Red2AutoWindow::Entries Red2AutoWindow::VisibleEntries() {
  // Read through the listener every time: a later remote configuration counts at once.
  return {RedPacketGlobalConfig::isOpenSign(), RedPacketGlobalConfig::isOpenRedRain(),
          RedPacketGlobalConfig::isOpenLottery()};
}

// Both counters are raised before the hub is looked up, so they advance even when the pass can't
// be reported. With pass 4 and level 5 stored, 5 and 6 are stored and sent.
void Red2AutoWindow::SendNextGamePass() {
  CGBase::UserMaxPassNum(CGBase::UserMaxPassNum() + 1);
  CGBase::PlayerMaxLevel(CGBase::PlayerMaxLevel() + 1);
  if (auto* hub = GlobalRedPacketManager::Instance())
    hub->SendGamePass(CGBase::UserMaxPassNum(), CGBase::PlayerMaxLevel(), nullptr);
  else
    engine::Debug::LogWarning("[RedPacket] level pass without a red-packet hub; not reported");
}

void Red2AutoWindow::WireEntry(engine::GameObject* plane, const std::string& planeClass,
                               const std::string& windowClass) {
  if (!plane) return;
  auto* button = plane->GetComponent<engine::Button>();
  // A plane without a Button can still be shown or hidden; it just gets no click handler.
  if (!button) return;
  // The entry's own window opens by class name; one not built yet is logged and skipped.
  button->onClick.AddListener([planeClass, windowClass] {
    // The sign-in entry, for example, is tracked as "Red2SignPlaneMainBtnClick".
    if (auto* hub = GlobalRedPacketManager::Instance()) hub->DataTracking(planeClass + "MainBtnClick");
    if (windowClass.empty())
      engine::Debug::Log("[RedPacket] " + planeClass + " is not built yet; skipped");
    else
      RedPacketWindows::Current().Open(windowClass, std::any());
  });
}

}  // namespace quvi::cashRedPacket
