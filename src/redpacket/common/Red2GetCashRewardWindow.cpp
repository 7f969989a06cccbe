/*
 * Shows a reward with an offer to double it, and settles coins, ads and the follow-up action on
 * closing. OnLoadSuccess copies the open parameters into params and wires the buttons; OnCreate
 * then lays them out and picks the pass picture or the close countdown. The ad button shows a
 * video whose close sends the doubling request, and the reply updates the account, closes the
 * popup and opens the bonus notice. A reply can arrive after the popup has closed, so alive_
 * decides whether the window may still be touched.
 */
#include "redpacket/common/Red2GetCashRewardWindow.h"

#include "ads/AdManager.h"
#include "framework/ui/GameUIManager.h"
#include "framework/ui/WindowRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tween/TweenShortcuts.h"
#include "redpacket/common/Red2GetCashRewardWindowCtrl.h"
#include "redpacket/common/Red2NativeAdSlot.h"
#include "redpacket/common/Red2RewardCoins.h"
#include "redpacket/common/Red2TextFormat.h"
#include "redpacket/common/RedPacketWindowParam.h"
#include "redpacket/core/CGBase.h"
#include "redpacket/core/CGDoubleReward.h"
#include "redpacket/core/GCNewLogin.h"
#include "redpacket/core/Red2GetCashRewardParams.h"
#include "redpacket/core/RedPacketGlobalConfig.h"
#include "redpacket/core/RedPacketHubServices.h"
#include "redpacket/core/RedPacketWindows.h"

namespace quvi::cashRedPacket {

REGISTER_WINDOW(Red2GetCashRewardWindow);

namespace {

constexpr int kDoubleTimeoutMs = 5000;

// The names become part of the ad position, so RedRain yields DoubleRewardRedRain. A value outside
// the listed cases leaves the switch and yields None.
const char* RewardTypeName(DoubleRewardType type) {
  switch (type) {
    case DoubleRewardType::None: return "None";
    case DoubleRewardType::Sign: return "Sign";
    case DoubleRewardType::GamePass: return "GamePass";
    case DoubleRewardType::RedRain: return "RedRain";
    case DoubleRewardType::BubbleRed: return "BubbleRed";
    case DoubleRewardType::AD: return "AD";
    case DoubleRewardType::EveryDayTask: return "EveryDayTask";
    case DoubleRewardType::Achieve: return "Achieve";
    case DoubleRewardType::MomentSign: return "MomentSign";
    case DoubleRewardType::CountDownRed: return "CountDownRed";
    case DoubleRewardType::BubbleBox: return "BubbleBox";
    case DoubleRewardType::TimeCount: return "TimeCount";
  }
  return "None";
}

std::string AmountText(int bonusType, double money) {
  return bonusType == 1 ? "+" + Red2TextFormat::Whole(money) + "金币" : "+" + Red2TextFormat::Money2(money) + "元";
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}
// Components are switched through their game object. For a Ref to a GameObject both overloads
// match and the plain function wins, so gameObject() is asked only of components.
template <class C>
void SetActive(const engine::Ref<C>& component, bool active) {
  if (component) component->gameObject()->SetActive(active);
}

}  // namespace

// Welfare points decide the layout first: money 0 with 10 points gives the two-reward form with
// its cash line off, and no pass mode even for GamePass. Without points, money 0 and GamePass give
// the pass mode, while 0.01 already counts as an ordinary amount.
Red2GetCashRewardWindow::Display Red2GetCashRewardWindow::Describe(const Red2GetCashRewardWindowParams& p) {
  Display d;
  if (p.fuLiReward > 0) {
    d.twoRewards = true;
    d.showCashLine = p.money > 0;
    d.cashLine = "+" + Red2TextFormat::Money2(p.money) + "元";
    d.welfareLine = "+" + Red2TextFormat::MoneyShow(p.fuLiReward) + "点";
  } else {
    d.goldIcon = p.bonusType == 1;
    d.amount = AmountText(p.bonusType, p.money);
    d.passMode = p.money == 0 && p.RewardType == DoubleRewardType::GamePass;
  }
  return d;
}

std::string Red2GetCashRewardWindow::DoubledAmountText(int bonusType, double total) {
  return AmountText(bonusType, total);
}

std::string Red2GetCashRewardWindow::BonusText(const GCDoubleReward& reply) {
  const double amount = reply.GetRewardNum();
  std::string text = "获得翻倍奖励 +";
  if (amount > 0)
    text += reply.bonusType == 1 ? Red2TextFormat::Whole(amount) + "金币" : Red2TextFormat::Money2(amount) + "元";
  if (reply.exp > 0) text += " " + Red2TextFormat::MoneyShow(reply.exp) + "点福利值";
  return text;
}

std::string Red2GetCashRewardWindow::AdPosition(DoubleRewardType type) {
  return std::string("DoubleReward") + RewardTypeName(type);
}

void Red2GetCashRewardWindow::OnLoadSuccess() {
  WindowBase::OnLoadSuccess();
  // The parameters are read here so the layout shows them from its first frame.
  if (auto* own = OpenParam<Red2GetCashRewardWindowParams>()) {
    // Copied, because the countdown, the ad reply and OnClose read params after opening.
    params = *own;
  } else if (auto* core = WindowParamAs<Red2GetCashRewardParams>(*this)) {
    // The hub's form carries no welfare, so fuLiReward keeps its default of 0 and the
    // single-reward layout is used.
    params = Red2GetCashRewardWindowParams(core->money, core->bonusType, core->doubleRewardType, core->closeAction);
  } else {
    engine::Debug::LogWarning("[RedPacket] reward popup opened without its parameters; showing nothing won");
  }
  ads::AdManager& ads = ads::AdManager::Instance();
  // Only a banner hidden here is brought back in OnClose; isHideBanner remembers that.
  if (ads.IsShowBanner()) {
    ads.hideBanner();
    isHideBanner = true;
  }
  ctrl = Ctrl<Red2GetCashRewardWindowCtrl>();
  if (!ctrl) return;
  if (ctrl->textCloseBtn) ctrl->textCloseBtn->onClick.AddListener([this] { TryClose(); });
  if (ctrl->imageCloseBtn) ctrl->imageCloseBtn->onClick.AddListener([this] { TryClose(); });
  SetActive(ctrl->passGameImg, false);
  SetActive(ctrl->guideHand, CGBase::UserStrategy() == "D");
  // Both close buttons stay hidden until CloseCountdown shows the one that fits the reward type.
  SetActive(ctrl->textCloseBtn, false);
  SetActive(ctrl->imageCloseBtn, false);
  if (ctrl->getRewardTipsText) ctrl->getRewardTipsText->SetText(RedPacketGlobalConfig::DoubleRewardCloseTips);
  // The target is 1.2 times the starting x scale: from 1 it grows to 1.2 in half a second and
  // shrinks back in the next, repeating without end because the loop count is -1.
  if (ctrl->multiBg)
    engine::DOScale(ctrl->multiBg.get(), ctrl->multiBg->localScale().x * 1.2f, 0.5f)
        ->SetEase(engine::Ease::OutBack)
        ->SetLoops(-1, engine::LoopType::Yoyo);
  if (ctrl->adRewardBtn) ctrl->adRewardBtn->onClick.AddListener([this] { OnAdButton(); });
  Red2NativeAdSlot::Show(ctrl->adRect.get(), "GetCashRewardWindow");
}

void Red2GetCashRewardWindow::OnCreate() {
  // ApplyParams must come first, since it sets isShowPassIcon. Pass mode starts no countdown, so
  // no close button appears and the ad button is the one that closes the popup.
  ApplyParams();
  if (isShowPassIcon)
    EnterPassMode();
  else if (ctrl)
    ctrl->StartCoroutine(CloseCountdown());
}

void Red2GetCashRewardWindow::ApplyParams() {
  const Display d = Describe(params);
  if (!ctrl) {
    isShowPassIcon = d.passMode;
    return;
  }
  SetActive(ctrl->twoRewardListObj, d.twoRewards);
  SetActive(ctrl->oneRewardObj, !d.twoRewards);
  if (d.twoRewards) {
    SetActive(ctrl->redRewardObj, d.showCashLine);
    if (ctrl->redRewardNum) ctrl->redRewardNum->SetText(d.cashLine);
    if (ctrl->fuLiRewardNum) ctrl->fuLiRewardNum->SetText(d.welfareLine);
  } else {
    if (ctrl->rewardIcon) ctrl->rewardIcon->SetSprite(d.goldIcon ? ctrl->goldIcon : ctrl->redPacketIcon);
    if (ctrl->rewardNum) ctrl->rewardNum->SetText(d.amount);
  }
  isShowPassIcon = d.passMode;
}

void Red2GetCashRewardWindow::EnterPassMode() {
  SetActive(ctrl->imageCloseBtn, false);
  SetActive(ctrl->textCloseBtn, false);
  SetActive(ctrl->imageCloseCount, false);
  SetActive(ctrl->rewardIcon, false);
  SetActive(ctrl->rewardNum, false);
  SetActive(ctrl->multiBg, false);
  if (ctrl->adBtnText) ctrl->adBtnText->SetText(RedPacketGlobalConfig::DoubleRewardCloseTips2);
  SetActive(ctrl->passGameImg, true);
}

engine::Routine Red2GetCashRewardWindow::CloseCountdown() {
  // Runs on the controller, so it stops with the layout; the window stops it on close.
  Red2GetCashRewardWindowCtrl* c = ctrl;
  // Makes TryClose refuse for the three seconds that the digits 3, 2 and 1 take.
  isStartCount = true;
  SetActive(c->textCloseBtn, false);
  SetActive(c->imageCloseBtn, false);
  SetActive(c->imageCloseCount, true);
  for (int digit = 3; digit >= 1; --digit) {
    if (c->imageCloseCount) c->imageCloseCount->SetText(std::to_string(digit));
    co_await engine::WaitForSeconds(1);
  }
  SetActive(c->imageCloseCount, false);
  isStartCount = false;
  if (params.RewardType == DoubleRewardType::GamePass)
    SetActive(c->textCloseBtn, true);
  else
    SetActive(c->imageCloseBtn, true);
}

void Red2GetCashRewardWindow::TryClose() {
  if (isStartCount) return;
  framework::GameUIManager::GetInstance()->CloseUI<Red2GetCashRewardWindow>();
}

void Red2GetCashRewardWindow::OnAdButton() {
  if (isShowPassIcon) {
    framework::GameUIManager::GetInstance()->CloseUI<Red2GetCashRewardWindow>();
    return;
  }
  if (auto& toast = RedPacketHubServices::Instance().nativeToast) toast("观看视频即可获得翻倍奖励", 0);
  auto listener = std::make_shared<ads::AdShowListener>();
  // Copied so that the ad's close callback can build the request without reading the window, which
  // may be gone by then.
  const DoubleRewardType type = params.RewardType;
  std::weak_ptr<bool> alive = alive_;
  listener->onCloseListener = [this, type, alive](const std::string&, const ads::AdInfo*) {
    auto request = std::make_shared<CGDoubleReward>(type);
    request->OnReply<GCDoubleReward>([this, alive](GCDoubleReward& reply) {
      // The lock fails once the window is destroyed, and a false flag means it has closed but
      // still exists; in both cases this must not be used.
      auto flag = alive.lock();
      if (!flag || !*flag) {
        // The player closed the popup meanwhile: no coins will fly, so the
        // bars hear the new balances now; the bonus is still told.
        if (auto account = GCNewLogin::Current()) {
          account->SetCurrentMoney(reply.currentMoney, true);
          account->SetCurrentGold(reply.currentGold, true);
        }
        RedPacketWindows::Current().Open("Red2GetADRewardWindow",
                                         Red2GetADRewardWindowParameter{reply.bonusType, BonusText(reply), "", nullptr});
        return;
      }
      ReceiveDoubleReward(reply);
    });
    request->SendMessage(kDoubleTimeoutMs);
  };
  // False when a server ad tip is shown instead: the popup stays as it is.
  RedPacketGlobalConfig::ShowRewardAD(AdPosition(type), listener, true, true);
}

void Red2GetCashRewardWindow::ReceiveDoubleReward(GCDoubleReward& reply) {
  auto account = GCNewLogin::Current();
  if (account) {
    // The flying coins of the close step raise the balance events.
    account->SetCurrentMoney(reply.currentMoney, false);
    account->SetCurrentGold(reply.currentGold, false);
  }
  // The total is the opening amount plus the reply's bonus: 0.3 and 0.3 give 0.6 to format.
  if (ctrl && ctrl->rewardNum)
    ctrl->rewardNum->SetText(DoubledAmountText(reply.bonusType, params.money + reply.GetRewardNum()));
  const std::string bonus = BonusText(reply);
  if (reply.exp > 0 && account) {
    // The level is stored before SetWelfareExp, so code reached from that call already sees the
    // new level.
    account->welfareLevel = reply.welfareLevel;
    account->SetWelfareExp(reply.welfareExp, true);
  }
  if (ctrl) SetActive(ctrl->adRewardBtn, false);
  isStartCount = false;
  // Closing leads to OnClose, which starts the coins. From here on only the reply and the local
  // text are used, not the window.
  framework::GameUIManager::GetInstance()->CloseUI<Red2GetCashRewardWindow>();
  RedPacketWindows::Current().Open("Red2GetADRewardWindow",
                                   Red2GetADRewardWindowParameter{reply.bonusType, bonus, "", nullptr});
}

void Red2GetCashRewardWindow::OnClose() {
  *alive_ = false;
  // An ad reply can close the popup while the digits still run; stopping here keeps the countdown
  // from switching buttons afterwards.
  if (ctrl) ctrl->StopAllCoroutines();
  if (params.RewardType == DoubleRewardType::GamePass) RedPacketGlobalConfig::OnGamePassClick();
  ads::AdManager& ads = ads::AdManager::Instance();
  if (isHideBanner) ads.showBannerAd();
  if (ads.IsShowingNative()) ads.hideNative();
  // Nothing flies for a reward of 0 and 0. After a doubling these coins also announce the balances
  // that ReceiveDoubleReward stored quietly, so without them the bars would keep old values.
  if (params.money > 0 || params.fuLiReward > 0) {
    if (params.bonusType == 1)
      Red2RewardCoins::AddGold();
    else
      Red2RewardCoins::AddMoney(false);
  }
  if (params.closeAction) params.closeAction();
  Red2NativeAdSlot::Hide();
  WindowBase::OnClose();
}

}  // namespace quvi::cashRedPacket
