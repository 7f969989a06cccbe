/*
 * Shows the saved extra tickets and lets the player claim them. OnLoadSuccess wires the buttons,
 * OnCreate paints the amount and the button from the current account, and Claim sends the request
 * and closes the window. The account's canGetExtraTicket flag decides both the look of the button
 * and whether a claim goes out.
 */
#include "redpacket/variants/Red6PiggyBankWindow.h"

#include "framework/ui/GameUIManager.h"
#include "framework/ui/WindowRegistry.h"
#include "redpacket/core/CGRed6RequestRed.h"
#include "redpacket/core/GCNewLogin.h"
#include "redpacket/core/RedPacketGlobalConfig.h"
#include "redpacket/variants/Red6PiggyBankWindowCtrl.h"

namespace quvi::cashRedPacket {

REGISTER_WINDOW(Red6PiggyBankWindow);

void Red6PiggyBankWindow::OnLoadSuccess() {
  Red6WindowBase::OnLoadSuccess();
  ctrl = Ctrl<Red6PiggyBankWindowCtrl>();
  if (!ctrl) return;
  auto close = [] { framework::GameUIManager::GetInstance()->CloseUI<Red6PiggyBankWindow>(); };
  if (ctrl->closeBtn) ctrl->closeBtn->onClick.AddListener(close);
  if (ctrl->delayCloseBtn) {
    ctrl->delayCloseBtn->onClick.AddListener(close);
    AddFWindowDelayClose(ctrl->delayCloseBtn.get());
  }
  // The click handler holds the window by raw pointer, so it first checks the shared flag and does
  // nothing once the window is gone.
  std::weak_ptr<bool> alive = alive_;
  if (ctrl->getBtn)
    ctrl->getBtn->onClick.AddListener([this, alive] {
      if (auto flag = alive.lock(); flag && *flag) Claim();
    });
}

void Red6PiggyBankWindow::OnCreate() {
  if (!ctrl) return;
  std::shared_ptr<GCNewLogin> account = GCNewLogin::Current();
  // Without an account the window shows 0 and the greyed button; that button still takes taps, and
  // Claim answers them with the tip.
  const bool canGet = account && account->canGetExtraTicket;
  if (ctrl->moneyNum) ctrl->moneyNum->SetText(account ? account->GetShowExtraTicket() : "0");
  if (ctrl->getBtn)
    if (auto* image = ctrl->getBtn->GetComponent<engine::Image>())
      image->SetColor(canGet ? engine::Color(1, 1, 1, 1) : engine::Color(219 / 255.f, 219 / 255.f, 219 / 255.f, 1));
  if (ctrl->getTips) ctrl->getTips->SetText(canGet ? "立即领取" : "明日可领");
}

void Red6PiggyBankWindow::Claim() {
  std::shared_ptr<GCNewLogin> account = GCNewLogin::Current();
  if (!account || !account->canGetExtraTicket) {
    RedPacketGlobalConfig::ShowTips(kTomorrowTip);
    return;
  }
  // Marked as claimed at once, so reopening the window before the reply
  // cannot claim twice; a failed request gives the claim back.
  account->canGetExtraTicket = false;
  CGRed6RequestRed::SendStaticMsg(Red6DividentType::PiggyBank, 0, "", 0);
  // Last is read straight after sending, to reach the request that was just made.
  if (std::shared_ptr<CGRed6RequestRed> request = CGRed6RequestRed::Last) {
    std::function<void()> previous = request->errorAction;
    // Held weakly: if the account object has been replaced by the time of the failure, there is no
    // flag to give back.
    std::weak_ptr<GCNewLogin> claimed = account;
    request->AddErrorAction([previous, claimed] {
      if (previous) previous();
      if (auto a = claimed.lock()) a->canGetExtraTicket = true;
    });
  }
  framework::GameUIManager::GetInstance()->CloseUI<Red6PiggyBankWindow>();
}

}  // namespace quvi::cashRedPacket
