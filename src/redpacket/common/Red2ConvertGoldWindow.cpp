/*
 * Offers the player's convertible cash for gold and sends the conversion request. OnLoadSuccess
 * wires the buttons, fills both lines and refreshes them on each gold change; OnConvert sends at
 * most one request at a time, and ReceiveConvert applies the reply and closes the window. Replies
 * may outlive the window, so the callbacks test alive_ before they touch it.
 */
#include "redpacket/common/Red2ConvertGoldWindow.h"

#include <cstdio>

#include "framework/ui/GameUIManager.h"
#include "framework/ui/WindowRegistry.h"
#include "redpacket/common/Red2ConvertGoldWindowCtrl.h"
#include "redpacket/common/Red2TextFormat.h"
#include "redpacket/core/CGConvertGold.h"
#include "redpacket/core/GCNewLogin.h"
#include "redpacket/core/GlobalRedPacketManager.h"
#include "redpacket/core/RedPacketGlobalConfig.h"

namespace quvi::cashRedPacket {

REGISTER_WINDOW(Red2ConvertGoldWindow);

namespace {
constexpr int kTimeoutMs = 5000;
void Track(const std::string& name) {
  if (auto* hub = GlobalRedPacketManager::Instance()) hub->DataTracking(name);
}
}  // namespace

std::string Red2ConvertGoldWindow::goldShow(int64_t gold) { return std::to_string(gold); }

std::string Red2ConvertGoldWindow::CanConvertText(float money) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", double(money));
  return text;
}

void Red2ConvertGoldWindow::OnLoadSuccess() {
  WindowBase::OnLoadSuccess();
  Track("OpenRed2ConvertGoldWindow");
  ctrl = Ctrl<Red2ConvertGoldWindowCtrl>();
  if (!ctrl) return;
  if (ctrl->closeBtn)
    ctrl->closeBtn->onClick.AddListener([] { framework::GameUIManager::GetInstance()->CloseUI<Red2ConvertGoldWindow>(); });
  std::weak_ptr<bool> alive = alive_;
  if (ctrl->convertBtn)
    ctrl->convertBtn->onClick.AddListener([this, alive] {
      if (auto flag = alive.lock(); flag && *flag) OnConvert();
    });
  RefreshAmounts();
  // The controller holds the subscription, so a gold change from elsewhere also updates the open
  // window.
  ctrl->AutoRelease(GCNewLogin::currGoldChange().Subscribe({this, &Red2ConvertGoldWindow::RefreshAmounts}));
}

void Red2ConvertGoldWindow::OnClose() {
  *alive_ = false;
  if (ctrl) ctrl->RemoveAllListener();
  WindowBase::OnClose();
}

void Red2ConvertGoldWindow::RefreshAmounts() {
  if (!ctrl) return;
  // Without an account both lines show zero amounts.
  auto account = GCNewLogin::Current();
  const float money = account ? account->GetCanConvertMoney() : 0.f;
  const std::string gold = account ? account->GetCurrentGold() : "0";
  if (ctrl->showDesc)
    ctrl->showDesc->SetText(
        Red2TextFormat::Fill("可兑换现金<color=#FF000D>{0}</color>元", {CanConvertText(money)}));
  if (ctrl->showTips) ctrl->showTips->SetText(Red2TextFormat::Fill("消耗{0}金币", {gold}));
}

void Red2ConvertGoldWindow::OnConvert() {
  auto account = GCNewLogin::Current();
  if (!account || account->currentGold <= 0) {
    RedPacketGlobalConfig::ShowTips("金币不足");
    return;
  }
  // A second tap is ignored until the reply or the error action clears the flag.
  if (isRequest) return;
  isRequest = true;
  Track("Red2SendConvertGoldMsg");
  std::weak_ptr<bool> alive = alive_;
  auto request = std::make_shared<CGConvertGold>();
  request->OnReply<GCConvertGold>([this, alive](GCConvertGold& reply) {
    if (auto flag = alive.lock(); flag && *flag) {
      ReceiveConvert(reply);
      return;
    }
    // The window closed meanwhile: the balances and the tip still count.
    reply.HandleResult();
  });
  request->AddErrorAction([this, alive] {
    if (auto flag = alive.lock(); flag && *flag) isRequest = false;
  });
  request->SendMessage(kTimeoutMs);
}

void Red2ConvertGoldWindow::ReceiveConvert(GCConvertGold& reply) {
  isRequest = false;
  // HandleResult comes before the refresh, so that RefreshAmounts reads the balances after the
  // conversion.
  reply.HandleResult();
  RefreshAmounts();
  framework::GameUIManager::GetInstance()->CloseUI<Red2ConvertGoldWindow>();
}

}  // namespace quvi::cashRedPacket
