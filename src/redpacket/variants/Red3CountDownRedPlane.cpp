/*
 * Runs the online countdown packet: it shows the time left, lets the player claim when the time is
 * up, and pays the reply into the account. InitMainBtn chooses the button's state from login, lock
 * and daily limit, and count events then drive RefreshTime. A tap repeats these checks before it
 * sends a claim. The countdown belongs to the hub and the draw counts to the account, so the
 * packet can be rebuilt from them at any time. Payment is separate from the display, so a reply
 * still pays after the window has closed.
 */
#include "redpacket/variants/Red3CountDownRedPlane.h"

#include <cmath>

#include "platform/core/Clock.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "redpacket/core/CGRed3CountRed.h"
#include "redpacket/core/GCInitModel.h"
#include "redpacket/core/GCNewLogin.h"
#include "redpacket/core/Red2GetCashRewardParams.h"
#include "redpacket/core/RedPacketGlobalConfig.h"
#include "redpacket/core/RedPacketUtils.h"
#include "redpacket/variants/Red388IconPlane.h"
#include "redpacket/variants/Red3ImageTipManager.h"

namespace quvi::cashRedPacket {

REGISTER_COMPONENT(Red3CountDownRedPlane);

namespace {

// Holds the packet that woke last; Awake sets it and OnDestroy clears it.
engine::Ref<Red3CountDownRedPlane>& Current() {
  static engine::Ref<Red3CountDownRedPlane> current;
  return current;
}

// The hub owns the count, so the pointer is fetched when needed and not kept; it is null without a
// hub or a count.
CountData* DownRedCount() {
  GlobalRedPacketManager* hub = GlobalRedPacketManager::Instance();
  return hub ? hub->red3DownRedData.get() : nullptr;
}

// Takes a pointer to the wanted member, so one null check serves each constant; without loaded
// constants the value is 0.
int Constant(int CDrawConstantTemplate::*field) {
  const GCInitModel& tables = GCInitModel::gcInitModel();
  return tables.constants ? (*tables.constants).*field : 0;
}

}  // namespace

void Red3CountDownRedPlane::DescribeFields(engine::FieldTable<Red3CountDownRedPlane>& f) {
  f.Field("allObj", &Red3CountDownRedPlane::allObj)
      .Field("mainBtn", &Red3CountDownRedPlane::mainBtn)
      .Field("remainTimeText", &Red3CountDownRedPlane::remainTimeText)
      .Field("handTips", &Red3CountDownRedPlane::handTips)
      .Field("lockTips", &Red3CountDownRedPlane::lockTips)
      .Field("unLockSprite", &Red3CountDownRedPlane::unLockSprite)
      .Field("lockSprite", &Red3CountDownRedPlane::lockSprite);
}

Red3CountDownRedPlane* Red3CountDownRedPlane::Instance() { return Current().get(); }

// Draws used today and draws still in hand both count. With a maximum of 5, 2 used and 3 in hand
// reach the limit. Without an account there is no limit.
bool Red3CountDownRedPlane::IsDailyLimit() {
  std::shared_ptr<GCNewLogin> account = GCNewLogin::Current();
  if (!account) return false;
  return account->todayUsedSingleACount + account->singleASurplusCount >= Constant(&CDrawConstantTemplate::maxDownRedCount);
}

double Red3CountDownRedPlane::SecondsLeft() {
  CountData* count = DownRedCount();
  if (!count || count->isCountOver) return 0;
  // Both times are in milliseconds, and dividing as double keeps the fraction: 1500 ms left gives
  // 1.5 seconds. A time already past is returned as 0.
  const double left = double(count->overTime - engine::Clock::Current().LocalNowMs()) / 1000.0;
  return left > 0 ? left : 0;
}

// Compares the same sum as IsDailyLimit with the wheel's own maximum, and equality still passes:
// with a maximum of 5, a sum of 5 queues the tip and 6 does not.
bool Red3CountDownRedPlane::QueuesChanceTip() {
  std::shared_ptr<GCNewLogin> account = GCNewLogin::Current();
  if (!account) return false;
  return account->todayUsedSingleACount + account->singleASurplusCount <=
         Constant(&CDrawConstantTemplate::maxSingle88DrawCount);
}

void Red3CountDownRedPlane::Awake() {
  Current() = engine::Ref<Red3CountDownRedPlane>(this);
  if (mainBtn) {
    mainBtnAnim = RedPacketUtils::AddShakeAnim(mainBtn->gameObject(), -1);
    // The shake is created once and held paused; RefreshTime plays it when the packet can be
    // claimed.
    mainBtnAnim->Pause();
    mainBtn->onClick.AddListener([this] { OnClick(); });
  }
  if (allObj) allObj->SetActive(false);
  if (handTips) handTips->SetActive(false);
  // Covers a login that finished before this window opened; the subscription below covers one that
  // finishes or refreshes later.
  InitMainBtn();
  AutoRelease(GlobalRedPacketManager::LoginDataEvent().Subscribe({this, &Red3CountDownRedPlane::InitMainBtn}));
  AutoRelease(GlobalRedPacketManager::guideEvent().Subscribe({this, &Red3CountDownRedPlane::ShowGuideTips}));
}

void Red3CountDownRedPlane::OnDestroy() {
  *alive_ = false;
  // The count subscription is made outside AutoRelease, so it has to be released by hand here.
  if (countSubscription_) countSubscription_->Release();
  countSubscription_.reset();
  if (mainBtnAnim) mainBtnAnim->Kill();
  // Cleared only if it still points here, so a newer packet that has already woken keeps its
  // place.
  if (Current().get() == this) Current() = nullptr;
  UIFEventAutoRelease::OnDestroy();
}

// Safe to repeat: it runs at wake, on login data, after the wheel's unlock shake and from
// RefreshTime. Everything is hidden first, so a failed condition leaves the packet out of sight.
void Red3CountDownRedPlane::InitMainBtn() {
  if (allObj) allObj->SetActive(false);
  GlobalRedPacketManager* hub = GlobalRedPacketManager::Instance();
  if (!hub || !hub->isLoginSuccess || !Red388IconPlane::isOpen() || !hub->red3DownRedData) return;
  // Set before the RefreshTime calls below; otherwise RefreshTime would call this method again and
  // the two would recurse.
  isInit = true;
  auto* image = mainBtn ? mainBtn->gameObject()->GetComponent<engine::Image>() : nullptr;
  if (Red388IconPlane::isLock()) {
    if (image) image->SetSprite(unLockSprite);
    if (lockTips) {
      lockTips->gameObject()->SetActive(true);
      lockTips->SetText(Red388IconPlane::LockTipsText());
    }
    if (allObj) allObj->SetActive(true);
    if (remainTimeText) remainTimeText->gameObject()->SetActive(false);
    return;
  }
  if (image) image->SetSprite(lockSprite);
  if (remainTimeText) remainTimeText->gameObject()->SetActive(true);
  if (lockTips) lockTips->gameObject()->SetActive(false);
  // At the limit the packet stays visible, and RefreshTime writes the limit text in place of a
  // countdown.
  if (IsDailyLimit()) {
    if (allObj) allObj->SetActive(true);
    RefreshTime(hub->red3DownRedData.get());
    return;
  }
  std::shared_ptr<GCNewLogin> account = GCNewLogin::Current();
  if (account && account->DownTimeRed()) {
    RefreshTime(hub->red3DownRedData.get());
    // This method runs many times, and the guard keeps a single subscription so that each count
    // event refreshes the packet once.
    if (!countSubscription_)
      countSubscription_ = GlobalRedPacketManager::countEvent().Subscribe({this, &Red3CountDownRedPlane::RefreshTime});
    if (allObj) allObj->SetActive(true);
  }
}

// Pausing can leave the button tilted in mid-shake, so its rotation is set back to zero.
void Red3CountDownRedPlane::StopShake() {
  if (mainBtnAnim) mainBtnAnim->Pause();
  if (mainBtn) mainBtn->gameObject()->transform()->SetLocalRotation(0);
}

void Red3CountDownRedPlane::RefreshTime(CountData* countData) {
  // Count events arrive for other counters too, and those are skipped. A null argument means
  // refresh regardless, as after a claim.
  if (countData && countData->countType != CountType::Red3DownRed) return;
  if (!isInit) InitMainBtn();
  // Tested before the countdown, so a player at the limit sees the limit text even while time is
  // still running.
  if (IsDailyLimit()) {
    if (remainTimeText) remainTimeText->SetText("已达上限");
    StopShake();
    return;
  }
  std::shared_ptr<GCNewLogin> account = GCNewLogin::Current();
  CountData* count = DownRedCount();
  if (!account || !account->DownTimeRed() || !count) return;
  if (SecondsLeft() > 0) {
    if (remainTimeText) remainTimeText->SetText(count->countStr);
    StopShake();
    return;
  }
  if (remainTimeText) remainTimeText->SetText("点击领取");
  if (mainBtnAnim) mainBtnAnim->Play();
}

// The click is tracked first, so refused taps are counted too. The checks then run from lock to
// daily limit to time left, and the first that fails decides the tip shown.
void Red3CountDownRedPlane::OnClick() {
  if (auto* hub = GlobalRedPacketManager::Instance()) hub->DataTracking("Red3CountDownRedIconClick");
  if (Red388IconPlane::isLock()) {
    RedPacketGlobalConfig::ShowTips(Red388IconPlane::LockTipsText());
    return;
  }
  if (IsDailyLimit()) {
    RedPacketGlobalConfig::ShowTips("今日领取已达上限");
    return;
  }
  const double left = SecondsLeft();
  if (left > 0) {
    // The fraction is cut off, so 12.7 seconds left reads as 12.
    RedPacketGlobalConfig::ShowTips(std::to_string(int64_t(std::floor(left))) + "秒后即可领取红包");
    return;
  }
  // One claim at a time: a second tap while the first is on its way sends nothing.
  if (isRequest) return;
  // Both the reply and the error handler must clear this flag, or later taps would send nothing
  // while this packet lives.
  isRequest = true;
  auto request = std::make_shared<CGRed3CountRed>(4);
  std::weak_ptr<bool> alive = alive_;
  engine::Ref<Red3CountDownRedPlane> self(this);
  // The handler captures weak handles and not a bare this, because the reply may come after the
  // packet is destroyed.
  request->OnReply<GCRed3CountRed>([alive, self](GCRed3CountRed& reply) {
    auto flag = alive.lock();
    if (self) self->isRequest = false;
    // The head-up window may have gone meanwhile: the claim is still stored and paid.
    if (flag && *flag && self)
      self->ReceiveCountRed(reply);
    else
      PayCountRed(reply);
  });
  request->AddErrorAction([self] {
    if (self) self->isRequest = false;
  });
  request->SendMessage(kTimeoutMs);
}

// The account is paid first, so the refresh reads the new draw count and packet state.
void Red3CountDownRedPlane::ReceiveCountRed(GCRed3CountRed& reply) {
  PayCountRed(reply);
  RefreshTime(nullptr);
}

// Static and free of window state, so it can run with no packet on screen. Without an account the
// reward is still shown but nothing is stored.
void Red3CountDownRedPlane::PayCountRed(GCRed3CountRed& reply) {
  if (std::shared_ptr<GCNewLogin> account = GCNewLogin::Current()) {
    account->SetSingleASurplusCount(reply.singleASurplusCount);
    account->SetCurrentMoney(reply.currentMoney, false);
    account->SetDownTimeRed(reply.downTimeRed);
  }
  GlobalRedPacketManager::ShowGetRedPacketReward(
      reply.redMoney, 0, DoubleRewardType::CountDownRed, reply.nextMultipleRed,
      [] {
        // Evaluated when the reward's callback runs, not when it is created, so it uses the
        // account's counts at that moment, with the draws from this reply already stored.
        if (QueuesChanceTip()) Red3ImageTipManager::Instance().ShowTips(Red3ImageTipType::Get88Chance);
      },
      true);
}

// Other guide types are ignored. A repeated guide event restarts the display time from zero.
void Red3CountDownRedPlane::ShowGuideTips(GuideType guideType) {
  if (guideType != GuideType::Red3CountDown || !handTips) return;
  handTips->SetActive(true);
  isShowHand = true;
  HandShowCount = 0;
}

void Red3CountDownRedPlane::Update() {
  if (!isShowHand) return;
  // Adds frame time while the hand is shown and hides it in the first frame where the sum passes
  // kHandShowTime.
  HandShowCount += engine::Time::deltaTime();
  if (HandShowCount > kHandShowTime) {
    isShowHand = false;
    if (handTips) handTips->SetActive(false);
  }
}

}  // namespace quvi::cashRedPacket
