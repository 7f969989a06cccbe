/*
 * Tells the player how many passes are missing before a withdrawal, or that one is possible now.
 * The text is chosen once on loading, from the account and the hub's list of cash tiers.
 */
#include "redpacket/common/Red2GoalTipWindow.h"

#include "framework/ui/GameUIManager.h"
#include "framework/ui/WindowRegistry.h"
#include "redpacket/common/Red2GoalTipWindowCtrl.h"
#include "redpacket/common/Red2TextFormat.h"
#include "redpacket/core/GCNewLogin.h"
#include "redpacket/core/GlobalRedPacketManager.h"
#include "redpacket/core/RedPacketGlobalConfig.h"

namespace quvi::cashRedPacket {

REGISTER_WINDOW(Red2GoalTipWindow);

// A need of 3 with no tier available fills 3 into the goal text. A need of 0, a missing account or
// an available tier gives the ready text.
std::string Red2GoalTipWindow::GoalText(const GCNewLogin* account, bool haveCanCashTiers) {
  const int need = account ? account->needPassForExchangeCash : 0;
  if (need <= 0 || haveCanCashTiers) return "可以去 提现了哦!";
  return Red2TextFormat::Fill(RedPacketGlobalConfig::CashGoalTips01, {std::to_string(need)});
}

void Red2GoalTipWindow::OnLoadSuccess() {
  WindowBase::OnLoadSuccess();
  ctrl = Ctrl<Red2GoalTipWindowCtrl>();
  if (!ctrl) return;
  GlobalRedPacketManager* hub = GlobalRedPacketManager::Instance();
  const bool tiers = hub && !hub->canCashList.empty();
  if (ctrl->desc) ctrl->desc->SetText(GoalText(GCNewLogin::Current().get(), tiers));
  if (ctrl->closeBtn)
    ctrl->closeBtn->onClick.AddListener([] {
      if (auto* h = GlobalRedPacketManager::Instance()) h->DataTracking("CloseGoalTipWindow");
      framework::GameUIManager::GetInstance()->CloseUI<Red2GoalTipWindow>();
    });
}

void Red2GoalTipWindow::OnClose() {
  // Called here and not in the button's listener, so other ways of closing the window report it
  // too.
  RedPacketGlobalConfig::OnGoalTipsWindowClose();
  WindowBase::OnClose();
}

}  // namespace quvi::cashRedPacket
