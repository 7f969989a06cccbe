/*
 * Shows the player's progress toward one more withdrawal and lets them claim it. OnLoadSuccess
 * wires the buttons, and RefreshData reads the current login account, fills the controls and
 * stores the shortfall in remainCount. Claim decides from that stored number alone, so it depends
 * on the latest RefreshData.
 */
#include "redpacket/variants/Red6CashTaskWindow.h"

#include <algorithm>

#include "framework/ui/GameUIManager.h"
#include "framework/ui/WindowRegistry.h"
#include "platform/ui/Image.h"
#include "redpacket/common/Red2TextFormat.h"
#include "redpacket/core/CGRed6AddCashNum.h"
#include "redpacket/core/GCNewLogin.h"
#include "redpacket/core/RedPacketGlobalConfig.h"
#include "redpacket/variants/Red6CashTaskWindowCtrl.h"

namespace quvi::cashRedPacket {

REGISTER_WINDOW(Red6CashTaskWindow);

float Red6CashTaskWindow::Fill(int had, int need) {
  // Zero over zero would be NaN, which clamp lets through.
  if (need == 0) return 0;
  // Widened to double first, as int division would drop the fraction: 3 of 4 gives 0.75, while 5
  // of 4 is clamped to 1.
  return std::clamp(float(double(had) / double(need)), 0.0f, 1.0f);
}

void Red6CashTaskWindow::OnLoadSuccess() {
  Red6WindowBase::OnLoadSuccess();
  ctrl = Ctrl<Red6CashTaskWindowCtrl>();
  if (!ctrl) return;
  auto close = [] { framework::GameUIManager::GetInstance()->CloseUI<Red6CashTaskWindow>(); };
  if (ctrl->closeBtn) ctrl->closeBtn->onClick.AddListener(close);
  if (ctrl->delayCloseBtn) {
    ctrl->delayCloseBtn->onClick.AddListener(close);
    AddFWindowDelayClose(ctrl->delayCloseBtn.get());
  }
  // The claim listener captures a bare this, so it also takes a weak pointer to the window's alive
  // flag and calls Claim only while that flag exists and is true.
  std::weak_ptr<bool> alive = alive_;
  if (ctrl->getBtn)
    ctrl->getBtn->onClick.AddListener([this, alive] {
      if (auto flag = alive.lock(); flag && *flag) Claim();
    });
}

void Red6CashTaskWindow::RefreshData() {
  Red6WindowBase::RefreshData();
  if (!ctrl) return;
  std::shared_ptr<GCNewLogin> account = GCNewLogin::Current();
  const int need = account ? account->increaseCashNeedPass : 0;
  const int had = account ? account->hadPassForIncreaseCash : 0;
  if (ctrl->progressDesc)
    ctrl->progressDesc->SetText(Red2TextFormat::Fill(RedPacketGlobalConfig::cashTaskWindowTips1, {std::to_string(need)}));
  if (ctrl->progressValue) ctrl->progressValue->SetText(std::to_string(had) + "/" + std::to_string(need));
  if (ctrl->progressImg) ctrl->progressImg->SetFillAmount(Fill(had, need));
  // Goes negative when more packets were collected than needed, which is why done tests for <= 0:
  // need 5 and had 7 gives -2.
  remainCount = need - had;
  const bool done = remainCount <= 0;
  if (ctrl->getBtn)
    if (auto* image = ctrl->getBtn->GetComponent<engine::Image>())
      image->SetSprite(done ? ctrl->completeImg : ctrl->unCompleteImg);
  if (ctrl->getBtnDesc) {
    ctrl->getBtnDesc->SetText(done ? "点击领取" : "未完成");
    // Dark text on the grey button, white on the red one.
    ctrl->getBtnDesc->SetColor(done ? engine::Color(1, 1, 1, 1) : engine::Color(0x8C / 255.f, 0x6A / 255.f, 0x50 / 255.f, 1));
  }
}

void Red6CashTaskWindow::Claim() {
  // The account is not read again here. When nothing is missing, the window closes right after the
  // request goes out, without waiting for a reply; otherwise it stays open and a tip names the
  // number still missing.
  if (remainCount <= 0) {
    CGRed6AddCashNum::SendStaticMsg();
    framework::GameUIManager::GetInstance()->CloseUI<Red6CashTaskWindow>();
    return;
  }
  RedPacketGlobalConfig::ShowTips(Red2TextFormat::Fill(RedPacketGlobalConfig::cashTaskWindowTips2, {std::to_string(remainCount)}));
}

}  // namespace quvi::cashRedPacket
