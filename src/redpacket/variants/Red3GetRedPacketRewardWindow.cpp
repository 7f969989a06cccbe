/*
 * Shows a cash amount and, when extraMoney is above 0, runs a bonus chain: tap, rewarded video,
 * CGDoubleReward request, reply. OnLoadSuccess copies the parameters and picks the buttons to
 * show. Delayed callbacks and the ad and network replies hold alive_ weakly; OnClose sets it to
 * false, so they can arrive late without touching the popup. A reply goes through
 * ReceiveDoubleReward while the popup is open, or straight to the account after it closed, and
 * both paths end in OpenBonus. OnClose stops the animations, restores a hidden banner and updates
 * the stored count of delayed closes.
 */
#include "redpacket/variants/Red3GetRedPacketRewardWindow.h"

#include "ads/AdManager.h"
#include "framework/ui/GameUIManager.h"
#include "framework/ui/WindowRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "redpacket/common/Red2GetCashRewardWindow.h"
#include "redpacket/common/Red2NativeAdSlot.h"
#include "redpacket/common/Red2TextFormat.h"
#include "redpacket/common/RedPacketWindowParam.h"
#include "redpacket/core/CGDoubleReward.h"
#include "redpacket/core/GCNewLogin.h"
#include "redpacket/core/GlobalRedPacketManager.h"
#include "redpacket/core/RedPacketGlobalConfig.h"
#include "redpacket/core/RedPacketHubHooks.h"
#include "redpacket/core/RedPacketHubServices.h"
#include "redpacket/core/RedPacketRedMoveManager.h"
#include "redpacket/core/RedPacketUtils.h"
#include "redpacket/core/RedPacketWindows.h"
#include "redpacket/variants/Red3GetRedPacketRewardWindowCtrl.h"

namespace quvi::cashRedPacket {

REGISTER_WINDOW(Red3GetRedPacketRewardWindow);

namespace {

void Track(const std::string& name) {
  if (auto* hub = GlobalRedPacketManager::Instance()) hub->DataTracking(name);
}

// An unset reference is skipped, so a control missing from the layout does not stop the popup from
// opening.
template <class C>
void SetActive(const engine::Ref<C>& component, bool active) {
  if (component) component->gameObject()->SetActive(active);
}

// Reads the object's own switch, not that of its parents; an unset reference counts as inactive.
template <class C>
bool IsActive(const engine::Ref<C>& component) {
  return component && component->gameObject()->activeSelf();
}

void OpenBonus(const GCDoubleReward& reply) {
  RedPacketWindows::Current().Open(
      "Red2GetADRewardWindow",
      Red2GetADRewardWindowParameter{reply.bonusType, Red3GetRedPacketRewardWindow::BonusText(reply.GetRewardNum()),
                                     "", nullptr});
}

}  // namespace

std::string Red3GetRedPacketRewardWindow::MoneyText(double money) { return Red2TextFormat::Money2(money) + "元"; }
std::string Red3GetRedPacketRewardWindow::ExtraText(double extra) { return "额外" + Red2TextFormat::Money2(extra) + "元"; }
std::string Red3GetRedPacketRewardWindow::BonusText(double bonus) {
  return Red2TextFormat::Fill("获得翻倍奖励 +{0}", {Red2TextFormat::Money2(bonus) + "元"});
}

// With an interval of 3, a stored 1 becomes 2 on a delayed close; the next one reaches 3, asks for
// the interstitial and stores 0. Another kind of close stores 0 at once, so the closes must be
// consecutive.
Red3GetRedPacketRewardWindow::CloseCount Red3GetRedPacketRewardWindow::NextCloseCount(int old, bool byDelayClose,
                                                                                      int interval) {
  CloseCount next;
  next.stored = byDelayClose ? old + 1 : 0;
  // An interval of 0 or less turns the interstitial off, while the count goes on growing.
  if (interval > 0 && next.stored >= interval) {
    next.interstitial = true;
    next.stored = 0;
  }
  return next;
}

void Red3GetRedPacketRewardWindow::OnLoadSuccess() {
  WindowBase::OnLoadSuccess();
  // A copy is kept because the bonus type, the amount and closeAction are needed again long after
  // loading.
  if (auto* params = WindowParamAs<Red3GetRedPacketRewardParams>(*this))
    red3GetRedPacketReward = *params;
  else
    engine::Debug::LogWarning("[RedPacket] strategy-C reward popup opened without its parameters; showing nothing won");
  const Red3GetRedPacketRewardParams& p = red3GetRedPacketReward;

  ads::AdManager& ads = ads::AdManager::Instance();
  if (ads.IsShowingNative()) ads.hideNative();
  if (ads.IsShowBanner()) {
    ads.hideBanner();
    // Remembered so that OnClose brings back a banner only if this popup hid it.
    isHideBanner = true;
  }
  Track("OpenRed3GetRedPacketRewardWindow");

  ctrl = Ctrl<Red3GetRedPacketRewardWindowCtrl>();
  if (!ctrl) return;
  if (ctrl->normalCloseBtn) {
    // The tween is kept so that OnClose can kill it; the same goes for the bonus button's below.
    normalBtnAnim = RedPacketUtils::AddShakeAnim(ctrl->normalCloseBtn->gameObject(), -1);
    ctrl->normalCloseBtn->onClick.AddListener([this] { OnNormalClose(); });
  }
  if (ctrl->doubleBtn) {
    doubleBtnAnim = RedPacketUtils::AddShakeAnim(ctrl->doubleBtn->gameObject(), -1);
    ctrl->doubleBtn->onClick.AddListener([this] { OnDouble(); });
  }
  if (ctrl->DelayCloseBtn) ctrl->DelayCloseBtn->onClick.AddListener([this] { OnDelayClose(); });
  // All three start hidden whatever the layout says; the branch on extraMoney then shows what this
  // opening needs.
  SetActive(ctrl->normalCloseBtn, false);
  SetActive(ctrl->doubleBtn, false);
  SetActive(ctrl->DelayCloseBtn, false);

  if (ctrl->moneyNum) ctrl->moneyNum->SetText(MoneyText(p.money));
  // The delayed callbacks take the flag and the control pointer rather than the window; the flag
  // is checked before the pointer is used.
  std::weak_ptr<bool> alive = alive_;
  Red3GetRedPacketRewardWindowCtrl* c = ctrl;
  // With a bonus the popup has no visible close button for the first 3 s. With an extraMoney of 0
  // the normal close button shows at once and the delayed one never does.
  if (p.extraMoney > 0) {
    SetActive(ctrl->doubleBtn, true);
    if (ctrl->doubleText) ctrl->doubleText->SetText(ExtraText(p.extraMoney));
    RedPacketHubHooks::Instance().delayUnscaled(kDelayCloseTime, [alive, c] {
      if (auto flag = alive.lock(); flag && *flag) SetActive(c->DelayCloseBtn, true);
    });
  } else {
    SetActive(ctrl->normalCloseBtn, true);
  }

  // Both the global switch and this opening's parameter must allow the native ad. If so, the
  // content moves up by 300 to leave room below.
  const bool native = RedPacketGlobalConfig::isOpenNativeAD() && p.isShowNative;
  if (ctrl->allParent) ctrl->allParent->SetAnchoredPosition(native ? engine::Vector2(0, 300) : engine::Vector2(0, 0));
  if (ctrl->title) ctrl->title->SetAnchoredPosition(native ? engine::Vector2(0, -87) : engine::Vector2(0, -200));
  if (native)
    RedPacketHubHooks::Instance().delayUnscaled(kNativeDelay, [alive, c] {
      // A popup closed within the delay must not bring up an ad that its OnClose has already
      // hidden.
      if (auto flag = alive.lock(); flag && *flag) Red2NativeAdSlot::Show(c->adRect.get(), kNativePosition);
    });
}

void Red3GetRedPacketRewardWindow::OnNormalClose() {
  Track("Red3GetRedPacketRewardWindowNormalCloseClick");
  framework::GameUIManager::GetInstance()->CloseUI(className());
}

void Red3GetRedPacketRewardWindow::OnDelayClose() {
  // Set before CloseUI, because OnClose reads it to tell a delayed close from the others.
  isNormalBtnClick = true;
  Track("Red3GetRedPacketRewardWindowDelayCloseClick");
  framework::GameUIManager::GetInstance()->CloseUI(className());
}

void Red3GetRedPacketRewardWindow::OnDouble() {
  // One bonus per popup: a second tap while the video or the claim is under way does nothing.
  if (isDoubleRequest) return;
  // The toast hook is optional and is tested before the call.
  if (auto& toast = RedPacketHubServices::Instance().nativeToast) toast("观看视频即可获得额外奖励", 0);
  Track("Red3GetRedPacketRewardWindowDoubleClick");
  const DoubleRewardType type = red3GetRedPacketReward.doubleRewardType;
  std::weak_ptr<bool> alive = alive_;
  // Goes with the flag: the flag tells whether the popup has closed, the weak pointer whether the
  // object still exists.
  std::weak_ptr<WindowBase> self = weak_from_this();
  auto listener = std::make_shared<ads::AdShowListener>();
  // Shared by the video error and the failed claim; it makes the bonus button usable again if the
  // popup is still open.
  auto clear = [alive, self] {
    if (auto flag = alive.lock(); flag && *flag)
      if (auto window = self.lock()) static_cast<Red3GetRedPacketRewardWindow*>(window.get())->isDoubleRequest = false;
  };
  // The claim is sent when the video closes. The request carries the type by value, so it goes out
  // even if the popup has gone by then.
  listener->onCloseListener = [type, alive, self, clear](const std::string&, const ads::AdInfo*) {
    auto request = std::make_shared<CGDoubleReward>(type);
    request->OnReply<GCDoubleReward>([alive, self](GCDoubleReward& reply) {
      auto flag = alive.lock();
      auto window = self.lock();
      if (flag && *flag && window) {
        static_cast<Red3GetRedPacketRewardWindow*>(window.get())->ReceiveDoubleReward(reply);
        return;
      }
      // The popup closed meanwhile: the bonus is still stored and told.
      if (reply.GetRewardNum() > 0)
        if (auto account = GCNewLogin::Current()) {
          // The reply carries new balances, not differences, so they are set rather than added.
          account->SetCurrentMoney(reply.currentMoney, true);
          account->SetCurrentGold(reply.currentGold, true);
        }
      OpenBonus(reply);
    });
    // A failed claim leaves the popup open with its bonus button.
    request->AddErrorAction(clear);
    request->SendMessage(kTimeoutMs);
  };
  listener->onErrorListener = [clear](const std::string&, const std::string&) { clear(); };
  // Set before the ad call: if the error listener ran during that call, setting it afterwards
  // would undo the clear and block the button.
  isDoubleRequest = true;
  // False: the video is not ready (the gateway told so); nothing is claimed.
  if (!RedPacketGlobalConfig::ShowRewardAD(Red2GetCashRewardWindow::AdPosition(type), listener, true, true))
    isDoubleRequest = false;
}

// Runs only while the popup is open. A bonus of 0 leaves the balances alone, yet the popup still
// closes and the bonus window opens.
void Red3GetRedPacketRewardWindow::ReceiveDoubleReward(GCDoubleReward& reply) {
  isDoubleRequest = false;
  const double bonus = reply.GetRewardNum();
  if (bonus > 0)
    if (auto account = GCNewLogin::Current()) {
      account->SetCurrentMoney(reply.currentMoney, false);
      account->SetCurrentGold(reply.currentGold, false);
    }
  // Shows the sum, not the bonus alone: money 3 with bonus 2 reads as 5 with a leading plus.
  if (ctrl && ctrl->moneyNum) ctrl->moneyNum->SetText("+" + MoneyText(red3GetRedPacketReward.money + bonus));
  if (ctrl) SetActive(ctrl->doubleBtn, false);
  framework::GameUIManager::GetInstance()->CloseUI(className());
  // Works from the reply alone, so it needs nothing from the window closed just before.
  OpenBonus(reply);
}

void Red3GetRedPacketRewardWindow::OnClose() {
  *alive_ = false;
  // The stored count changes only if the delayed button was visible. A popup without a bonus, or
  // one closed before the 3 s are over, leaves it as it was; a bonus claimed after that resets it
  // to 0.
  if (ctrl && IsActive(ctrl->DelayCloseBtn)) {
    const CloseCount next = NextCloseCount(engine::PlayerPrefs::GetInt(kNormalBtnCountKey, 0), isNormalBtnClick,
                                           RedPacketGlobalConfig::redPacketConfig().red3_normalCloseCPInterval);
    if (next.interstitial) {
      engine::Debug::Log("red3_normalCloseCPInterval");
      RedPacketGlobalConfig::ShowInterstitialAD("red3_normalCloseCPInterval", nullptr);
    }
    engine::PlayerPrefs::SetInt(kNormalBtnCountKey, next.stored);
  }
  if (normalBtnAnim) normalBtnAnim->Kill();
  if (doubleBtnAnim) doubleBtnAnim->Kill();
  if (RedPacketGlobalConfig::isOpenNativeAD()) Red2NativeAdSlot::Hide();
  // Runs after the pacing and the ad clean-up, but before the banner returns and the base class
  // closes.
  if (red3GetRedPacketReward.closeAction) red3GetRedPacketReward.closeAction();
  if (isHideBanner) ads::AdManager::Instance().showBannerAd();
  RedPacketRedMoveManager::Instance()->AddMoney(nullptr, false);
  WindowBase::OnClose();
}

}  // namespace quvi::cashRedPacket
