/*
 * Shows a task reward popup with cash and welfare points, and doubles the reward after a rewarded
 * video. Double shows the video, its close callback sends the request, and the reply is stored in
 * the account and shown in a bonus popup, whether or not this window is still open. doubling_
 * keeps a second attempt from starting while one is under way. alive_, set to false in OnClose,
 * tells the reply whether the window may still be touched.
 */
#include "redpacket/variants/Red4SmallGetRewardWindow.h"

#include <cmath>

#include "ads/AdManager.h"
#include "framework/ui/GameUIManager.h"
#include "framework/ui/WindowRegistry.h"
#include "platform/core/Log.h"
#include "redpacket/common/Red2GetCashRewardWindow.h"
#include "redpacket/common/Red2RewardCoins.h"
#include "redpacket/common/Red2TextFormat.h"
#include "redpacket/common/RedPacketWindowParam.h"
#include "redpacket/core/CGDoubleReward.h"
#include "redpacket/core/GCNewLogin.h"
#include "redpacket/core/Red2GetCashRewardParams.h"
#include "redpacket/core/RedPacketGlobalConfig.h"
#include "redpacket/core/RedPacketHubServices.h"
#include "redpacket/core/RedPacketUtils.h"
#include "redpacket/core/RedPacketWindows.h"
#include "redpacket/variants/Red4SmallGetRewardWindowCtrl.h"
#include "redpacket/variants/Red4ViewUtils.h"

namespace quvi::cashRedPacket {

REGISTER_WINDOW(Red4SmallGetRewardWindow);

namespace {
constexpr int kDoubleTimeoutMs = 5000;
using V = Red4ViewUtils;

// Writes the reply's balances to the account, with the caller choosing whether the change is
// broadcast. The welfare fields change only when the reply carries exp, and the level is written
// first so that code run by SetWelfareExp already sees it.
void StoreReply(const GCDoubleReward& reply, bool broadcastBalances) {
  auto account = GCNewLogin::Current();
  if (!account) return;
  account->SetCurrentMoney(reply.currentMoney, broadcastBalances);
  account->SetCurrentGold(reply.currentGold, broadcastBalances);
  if (reply.exp > 0) {
    account->welfareLevel = reply.welfareLevel;
    account->SetWelfareExp(reply.welfareExp, true);
  }
}
}  // namespace

// Bonus type 1 is worded as coins and the others as yuan. A part that is not above zero is left
// out, so a reply with only exp names just the welfare points.
std::string Red4SmallGetRewardWindow::BonusText(const GCDoubleReward& reply) {
  std::string text = "获得翻倍奖励 +";
  const double amount = reply.GetRewardNum();
  if (amount > 0)
    text += reply.bonusType == 1 ? Red2TextFormat::Whole(amount) + "金币" : Red2TextFormat::Money2(amount) + "元";
  if (reply.exp > 0) text += " " + RedPacketUtils::GetMoneySHow(reply.exp) + "点福利值";
  return text;
}

void Red4SmallGetRewardWindow::OnLoadSuccess() {
  WindowBase::OnLoadSuccess();
  // Two parameter types are accepted: the window's own is copied whole, the core one is converted.
  // With neither, the default parameters stay in place.
  if (auto* own = OpenParam<Red2GetCashRewardWindowParams>()) {
    red2GetCashRewardParams = *own;
  } else if (auto* core = WindowParamAs<Red2GetCashRewardParams>(*this)) {
    red2GetCashRewardParams =
        Red2GetCashRewardWindowParams(core->money, core->bonusType, core->doubleRewardType, core->closeAction);
  } else {
    engine::Debug::LogWarning("[RedPacket] task reward popup opened without its parameters; showing nothing won");
  }
  ctrl = Ctrl<Red4SmallGetRewardWindowCtrl>();
  if (!ctrl) return;
  // Hidden here and shown by ShowCloseLater after two seconds.
  V::Show(ctrl->closeBtn, false);
  V::Bind(ctrl->closeBtn, [] { framework::GameUIManager::GetInstance()->CloseUI<Red4SmallGetRewardWindow>(); });
  V::Bind(ctrl->getBtn, [this] { Double(); });
  ctrl->StartCoroutine(ShowCloseLater());

  const Red2GetCashRewardWindowParams& p = red2GetCashRewardParams;
  V::Show(ctrl->fuLiRewardObj, p.fuLiReward > 0);
  // Points are cut to a whole number, not rounded: 12.9 shows as +12福利值.
  if (p.fuLiReward > 0 && ctrl->fuLiRewardNum)
    ctrl->fuLiRewardNum->SetText("+" + std::to_string(static_cast<long long>(std::trunc(p.fuLiReward))) + "福利值");
  V::Show(ctrl->redRewardObj, p.money > 0);
  if (p.money > 0 && ctrl->redRewardNum) ctrl->redRewardNum->SetText("+" + Red2TextFormat::Money2(p.money) + "元");
}

engine::Routine Red4SmallGetRewardWindow::ShowCloseLater() {
  // Copied before the wait, so the code after it does not read the window object.
  Red4SmallGetRewardWindowCtrl* c = ctrl;
  co_await engine::WaitForSeconds(2);
  V::Show(c->closeBtn, true);
}

void Red4SmallGetRewardWindow::Double() {
  // A tap while a video or request is under way is ignored, so every path that ends an attempt has
  // to call End, or the button stays dead.
  if (!doubling_.TryBegin()) return;
  if (auto& toast = RedPacketHubServices::Instance().nativeToast) toast("观看视频即可获得翻倍奖励", 0);
  // Read now and captured by value, because the callbacks may run after the window is gone; the
  // guard is copied below for the same reason.
  const DoubleRewardType type = red2GetCashRewardParams.RewardType;
  std::weak_ptr<bool> alive = alive_;
  InFlightGuard guard = doubling_;
  auto listener = std::make_shared<ads::AdShowListener>();
  listener->onCloseListener = [this, type, alive, guard](const std::string&, const ads::AdInfo*) {
    auto request = std::make_shared<CGDoubleReward>(type);
    guard.Arm(*request);
    request->OnReply<GCDoubleReward>([this, alive, guard](GCDoubleReward& reply) mutable {
      // Ended before the window is looked at, since ReceiveDoubleReward closes it.
      guard.End();
      auto flag = alive.lock();
      if (flag && *flag) {
        ReceiveDoubleReward(reply);
        return;
      }
      // Closed meanwhile: no coins fly, so the balance events are raised now.
      StoreReply(reply, true);
      RedPacketWindows::Current().Open("Red2GetADRewardWindow",
                                       Red2GetADRewardWindowParameter{reply.bonusType, BonusText(reply), "", nullptr});
    });
    request->SendMessage(kDoubleTimeoutMs);
  };
  listener->onErrorListener = [guard](const std::string&, const std::string&) mutable { guard.End(); };
  // A false return ends the attempt here, so the player can tap again.
  if (!RedPacketGlobalConfig::ShowRewardAD(Red2GetCashRewardWindow::AdPosition(type), listener, true, true))
    doubling_.End();
}

void Red4SmallGetRewardWindow::ReceiveDoubleReward(GCDoubleReward& reply) {
  // Coins fly on close only for a cash reward; without them the bars hear the balances now.
  StoreReply(reply, red2GetCashRewardParams.money <= 0);
  // Built before the window is closed; after CloseUI only this text and the reply are used, not
  // the window's members.
  const std::string text = BonusText(reply);
  framework::GameUIManager::GetInstance()->CloseUI<Red4SmallGetRewardWindow>();
  RedPacketWindows::Current().Open("Red2GetADRewardWindow",
                                   Red2GetADRewardWindowParameter{reply.bonusType, text, "", nullptr});
}

void Red4SmallGetRewardWindow::OnClose() {
  *alive_ = false;
  // Stops ShowCloseLater if the window closes before its two seconds are up.
  if (ctrl) ctrl->StopAllCoroutines();
  // Must keep the same money test as ReceiveDoubleReward. With money 0 the balances were broadcast
  // there and no coins start here; with money 5 the broadcast was held back and the coins start
  // now. Changing one test alone would give both or neither.
  if (red2GetCashRewardParams.money > 0) Red2RewardCoins::AddMoney(false);
  if (red2GetCashRewardParams.closeAction) red2GetCashRewardParams.closeAction();
  WindowBase::OnClose();
}

}  // namespace quvi::cashRedPacket
