/*
 * Runs the reward popup, which shows the money won and offers to raise it for a rewarded video.
 * Loading normalises the parameters, and ApplyParams wires the main button either to Double or to
 * a plain close. Refuse counts presses of the close button across popups in the preferences and
 * may show an interstitial. The double reply takes one of two paths: with the popup open, balances
 * are stored quietly and the close step's coins announce them; with it closed, they are announced
 * at once. The bonus window opens on both paths.
 */
#include "redpacket/variants/Red4GetCashRewardWindow.h"

#include "ads/AdManager.h"
#include "framework/ui/GameUIManager.h"
#include "framework/ui/WindowRegistry.h"
#include "platform/core/Log.h"
#include "redpacket/common/Red2GetCashRewardWindow.h"
#include "redpacket/common/Red2RewardCoins.h"
#include "redpacket/common/Red2TextFormat.h"
#include "redpacket/common/RedPacketWindowParam.h"
#include "redpacket/core/CGBase.h"
#include "redpacket/core/CGDoubleReward.h"
#include "redpacket/core/GCNewLogin.h"
#include "redpacket/core/Red2GetCashRewardParams.h"
#include "redpacket/core/RedPacketGlobalConfig.h"
#include "redpacket/core/RedPacketHubServices.h"
#include "redpacket/core/RedPacketPrefs.h"
#include "redpacket/core/RedPacketUtils.h"
#include "redpacket/core/RedPacketWindows.h"
#include "redpacket/variants/Red4GetCashRewardWindowCtrl.h"
#include "redpacket/variants/Red4ViewUtils.h"

namespace quvi::cashRedPacket {

REGISTER_WINDOW(Red4GetCashRewardWindow);

namespace {

constexpr int kDoubleTimeoutMs = 5000;
using V = Red4ViewUtils;

std::string AmountText(int bonusType, double amount) {
  // Only bonusType 1 is written as whole gold coins; other types are written as yuan.
  return bonusType == 1 ? Red2TextFormat::Whole(amount) + "金币" : Red2TextFormat::Money2(amount) + "元";
}

void StoreWelfare(const GCDoubleReward& reply) {
  // A reply without points leaves the welfare level and points as they are.
  if (reply.exp <= 0) return;
  if (auto account = GCNewLogin::Current()) {
    // The level is set before the points, so whatever reacts to the point change reads the new
    // level.
    account->welfareLevel = reply.welfareLevel;
    account->SetWelfareExp(reply.welfareExp, true);
  }
}

}  // namespace

std::string Red4GetCashRewardWindow::BonusText(const GCDoubleReward& reply, double money) {
  std::string text = "<size=66>余额 +";
  // Adds the money the popup already showed to the reply's reward: 0.5 shown and 1.0 in the reply
  // give 1.5. With no reward the amount is left out altogether, even if money is positive.
  if (reply.GetRewardNum() > 0) text += AmountText(reply.bonusType, reply.GetRewardNum() + money);
  if (reply.exp > 0) text += " " + RedPacketUtils::GetMoneySHow(reply.exp) + "点福利值";
  return text + "</size>";
}

void Red4GetCashRewardWindow::OnLoadSuccess() {
  WindowBase::OnLoadSuccess();
  if (auto* own = OpenParam<Red2GetCashRewardWindowParams>()) {
    red2GetCashRewardParams = *own;
  } else if (auto* core = WindowParamAs<Red2GetCashRewardParams>(*this)) {
    // Callers may pass either parameter type; the core one is converted here so that the rest of
    // the popup deals with a single form.
    red2GetCashRewardParams =
        Red2GetCashRewardWindowParams(core->money, core->bonusType, core->doubleRewardType, core->closeAction);
  } else {
    engine::Debug::LogWarning("[RedPacket] strategy-D reward popup opened without its parameters; showing nothing won");
  }
  ads::AdManager& ads = ads::AdManager::Instance();
  if (ads.IsShowBanner()) {
    ads.hideBanner();
    // Remembers that this popup hid the banner, so OnClose does not show one that was not up
    // before.
    isHideBanner = true;
  }
  if (ads.IsShowingNative()) ads.hideNative();
  ctrl = Ctrl<Red4GetCashRewardWindowCtrl>();
  if (!ctrl) return;
  // Hidden until RefusalCountdown ends. Without a double reward that countdown never starts and
  // the label stays hidden.
  V::Show(ctrl->closeDesc, false);
  V::Show(ctrl->guideHand, CGBase::UserStrategy() == "D");
  V::Bind(ctrl->closeBtn, [this] { Refuse(); });
  ApplyParams();
}

void Red4GetCashRewardWindow::ApplyParams() {
  const Red2GetCashRewardWindowParams& p = red2GetCashRewardParams;
  if (ctrl->redMoneyText) ctrl->redMoneyText->SetText("+" + Red2TextFormat::Money2(p.money) + "元");
  if (ctrl->balanceText) {
    auto account = GCNewLogin::Current();
    ctrl->balanceText->SetText("余额 " + (account ? account->GetCurrentMoney() : std::string("0.00")) + "元");
  }
  // With no reward type there is nothing to double, so the main button just closes the popup.
  if (p.RewardType != DoubleRewardType::None) {
    if (ctrl->doubleDesc) ctrl->doubleDesc->SetText("3倍领取");
    V::Bind(ctrl->doubleBtn, [this] { Double(); });
    ctrl->StartCoroutine(RefusalCountdown());
  } else {
    if (ctrl->doubleDesc) ctrl->doubleDesc->SetText("点击领取");
    V::Bind(ctrl->doubleBtn,
            [] { framework::GameUIManager::GetInstance()->CloseUI<Red4GetCashRewardWindow>(); });
  }
}

engine::Routine Red4GetCashRewardWindow::RefusalCountdown() {
  // Runs on the controller, so it ends with the layout.
  Red4GetCashRewardWindowCtrl* c = ctrl;
  // For the two seconds this is true, Refuse does not close the popup.
  isStartCount = true;
  if (c->closeDesc) c->closeDesc->SetText("2s");
  co_await engine::WaitForSeconds(1);
  if (c->closeDesc) c->closeDesc->SetText("1s");
  co_await engine::WaitForSeconds(1);
  if (c->closeDesc) c->closeDesc->SetText("直接领取");
  V::Show(c->closeDesc, true);
  isStartCount = false;
}

void Red4GetCashRewardWindow::Refuse() {
  const int count = RedPacketPrefs::GetInt(kCloseCountKey, 0) + 1;
  RedPacketPrefs::SetInt(kCloseCountKey, count);
  const int every = RedPacketGlobalConfig::redPacketConfig().red4_ContinuousCloseShowCP;
  ads::AdManager& ads = ads::AdManager::Instance();
  // With every at 3, the third press shows an interstitial and restarts the count. If none is
  // ready then, the count runs on and the next chance is the sixth press.
  if (every > 0 && count % every == 0 && ads.canShowInterstitialAd()) {
    RedPacketPrefs::SetInt(kCloseCountKey, 0);
    engine::Debug::Log("连续关闭播放插屏");
    ads.ShowInterstitialWithKey(std::make_shared<ads::AdShowListener>(), "Red4GetCashRewardWindowClose");
  }
  // Tested after the counting, so a press during the countdown still counts, and may show an
  // interstitial, but leaves the popup open.
  if (isStartCount) return;
  framework::GameUIManager::GetInstance()->CloseUI<Red4GetCashRewardWindow>();
}

void Red4GetCashRewardWindow::Double() {
  // One doubling at a time: a second tap before the reply would pay twice.
  if (!doubling_.TryBegin()) return;
  if (auto& toast = RedPacketHubServices::Instance().nativeToast) toast("观看视频即可获得翻倍奖励", 0);
  // Type and money are copied because the callbacks may run after the popup has closed, when its
  // members must not be read.
  const DoubleRewardType type = red2GetCashRewardParams.RewardType;
  const double money = red2GetCashRewardParams.money;
  std::weak_ptr<bool> alive = alive_;
  InFlightGuard guard = doubling_;
  auto listener = std::make_shared<ads::AdShowListener>();
  listener->onCloseListener = [this, type, money, alive, guard](const std::string&, const ads::AdInfo*) {
    // A watched video breaks the run of refusals, so the count towards an interstitial starts
    // again.
    RedPacketPrefs::SetInt(kCloseCountKey, 0);
    auto request = std::make_shared<CGDoubleReward>(type);
    guard.Arm(*request);
    request->OnReply<GCDoubleReward>([this, money, alive, guard](GCDoubleReward& reply) mutable {
      // Ended before the two paths split, so the guard is released whether or not the popup is
      // still open.
      guard.End();
      auto flag = alive.lock();
      if (flag && *flag) {
        ReceiveDoubleReward(reply);
        return;
      }
      // The popup closed meanwhile: no coins will fly, so the bars hear the
      // new balances now; the bonus is still told.
      if (auto account = GCNewLogin::Current()) {
        account->SetCurrentMoney(reply.currentMoney, true);
        account->SetCurrentGold(reply.currentGold, true);
      }
      StoreWelfare(reply);
      RedPacketWindows::Current().Open("Red2GetADRewardWindow",
                                       Red2GetADRewardWindowParameter{reply.bonusType, BonusText(reply, money), "", nullptr});
    });
    request->SendMessage(kDoubleTimeoutMs);
  };
  listener->onErrorListener = [guard](const std::string&, const std::string&) mutable { guard.End(); };
  // Not shown (no video, or a server tip instead): the button works again.
  if (!RedPacketGlobalConfig::ShowRewardAD(Red2GetCashRewardWindow::AdPosition(type), listener, true, true))
    doubling_.End();
}

void Red4GetCashRewardWindow::ReceiveDoubleReward(GCDoubleReward& reply) {
  if (auto account = GCNewLogin::Current()) {
    // The flying coins of the close step raise the balance events.
    account->SetCurrentMoney(reply.currentMoney, false);
    account->SetCurrentGold(reply.currentGold, false);
  }
  // Built before CloseUI, so that nothing after the close reads a member of this popup.
  const std::string text = BonusText(reply, red2GetCashRewardParams.money);
  StoreWelfare(reply);
  isStartCount = false;
  framework::GameUIManager::GetInstance()->CloseUI<Red4GetCashRewardWindow>();
  RedPacketWindows::Current().Open("Red2GetADRewardWindow",
                                   Red2GetADRewardWindowParameter{reply.bonusType, text, "", nullptr});
}

// The alive flag goes first, so a reply arriving later takes the closed-popup path in Double.
void Red4GetCashRewardWindow::OnClose() {
  *alive_ = false;
  if (ctrl) ctrl->StopAllCoroutines();
  if (red2GetCashRewardParams.RewardType == DoubleRewardType::GamePass) RedPacketGlobalConfig::OnGamePassClick();
  if (isHideBanner) ads::AdManager::Instance().showBannerAd();
  // After a doubling the account already holds the new balances, set without raising their events,
  // when the coins start here.
  Red2RewardCoins::AddMoney(false);
  // Runs on refusal and after a doubling alike, so the opener can continue its flow either way.
  if (red2GetCashRewardParams.closeAction) red2GetCashRewardParams.closeAction();
  WindowBase::OnClose();
}

}  // namespace quvi::cashRedPacket
