/*
 * Runs one draw of the prize wheel from tap to reward. OnPlay plays the press tween, AfterPress
 * checks the draws left and sends the request, ReceiveLottery stores the reply and starts the
 * spin, SpinStep turns the wheel frame by frame and FinishSpin opens the prize. isRequest covers
 * the time up to the reply and isStart the spin, so a second tap in either phase does nothing. If
 * the window closes after the request is sent, the reply handler or OnClose opens the prize
 * instead.
 */
#include "redpacket/common/Red2LotteryWindow.h"

#include <algorithm>
#include <cmath>

#include "framework/ui/GameUIManager.h"
#include "framework/ui/WindowRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/tween/DOTween.h"
#include "platform/tween/TweenShortcuts.h"
#include "redpacket/common/Red2LotteryItem.h"
#include "redpacket/common/Red2LotteryWindowCtrl.h"
#include "redpacket/core/GCInitModel.h"
#include "redpacket/core/GCNewLogin.h"
#include "redpacket/core/GlobalRedPacketManager.h"
#include "redpacket/core/Red2TipsWindowParameterBase.h"
#include "redpacket/core/RedPacketGlobalConfig.h"
#include "redpacket/core/RedPacketHubServices.h"
#include "redpacket/core/RedPacketWindows.h"

namespace quvi::cashRedPacket {

REGISTER_WINDOW(Red2LotteryWindow);

namespace {
constexpr int kTimeoutMs = 5000;

void Track(const std::string& name) {
  if (auto* hub = GlobalRedPacketManager::Instance()) hub->DataTracking(name);
}
}  // namespace

// Ids 1 to 8 give sectors 0 to 7. Anything outside is clamped, 0 to sector 0 and 12 to sector 7,
// so the angle table is never indexed out of range.
int Red2LotteryWindow::SectorFor(int areaId) {
  return std::clamp(areaId - 1, 0, int(kSectorAngles.size()) - 1);
}

float Red2LotteryWindow::RestingAngle(float angle) { return std::fmod(angle, 360.0f); }

std::string Red2LotteryWindow::RemainText(int drawsLeft) {
  return "剩余抽奖次数:" + std::to_string(drawsLeft) + "/" + std::to_string(kDailyDraws);
}

void Red2LotteryWindow::OnLoadSuccess() {
  WindowBase::OnLoadSuccess();
  ctrl = Ctrl<Red2LotteryWindowCtrl>();
  if (!ctrl) return;
  if (ctrl->lotteryList)
    items = ctrl->lotteryList->gameObject()->GetComponentsInChildren<Red2LotteryItem>(true);
  if (ctrl->playBtn) ctrl->playBtn->onClick.AddListener([this] { OnPlay(); });
  if (ctrl->closeBtn) ctrl->closeBtn->onClick.AddListener([this] { TryClose(); });
  // The layout may outlive the window during its close animation.
  std::weak_ptr<WindowBase> self = weak_from_this();
  ctrl->AddUpdateAction([self] {
    if (auto window = self.lock()) static_cast<Red2LotteryWindow*>(window.get())->SpinStep(engine::Time::deltaTime());
  });
}

void Red2LotteryWindow::RefreshData() {
  if (!ctrl) return;
  std::shared_ptr<GCNewLogin> account = GCNewLogin::Current();
  // Without an account the text shows 0 draws left.
  if (ctrl->remainText) ctrl->remainText->SetText(RemainText(account ? account->surplusDrawNum : 0));
  const auto& rows = GCInitModel::gcInitModel().newDrawPage;
  GlobalRedPacketManager* hub = GlobalRedPacketManager::Instance();
  for (size_t i = 0; i < items.size(); ++i) {
    // A shorter table leaves the remaining sectors blank.
    if (!rows || i >= rows->size()) {
      items[i]->Show("", "");
      continue;
    }
    const NewDrawTemplate& row = (*rows)[i];
    items[i]->Show(hub ? hub->GetCashSpriteByMoney(row.bonusNum) : "cash_other", row.desc);
  }
}

void Red2LotteryWindow::TryClose() {
  // A spin cannot be cut short by the close button. A pending request does not block closing,
  // since its reply handler copes with a closed window.
  if (isStart) return;
  Track("LotteryWindowCloseBtnClick");
  framework::GameUIManager::GetInstance()->CloseUI<Red2LotteryWindow>();
}

void Red2LotteryWindow::OnPlay() {
  if (isRequest || isStart) return;
  // Set before the press tween, not when the request is sent, so taps during the 0.4 s tween are
  // ignored too. Each path that ends without a spin has to clear it again.
  isRequest = true;
  Track("LotteryWindowPlayBtnClick");
  if (!ctrl || !ctrl->playBtn) {
    AfterPress();
    return;
  }
  engine::RectTransform* t = ctrl->playBtn->gameObject()->transform();
  // Finishes a tween still running on the button first, so that restY is read at the rest position
  // and the button does not creep downwards.
  engine::DOKill(t, true);
  const float restY = t->anchoredPosition().y;
  std::weak_ptr<WindowBase> self = weak_from_this();
  auto press = engine::DOTween::Sequence();
  // Two yoyo loops of 0.2 s move the button 30 down and back, while the joined scale shrinks and
  // restores it.
  press->Append(engine::DOAnchorPosY(t, restY - 30, 0.2f)->SetLoops(2, engine::LoopType::Yoyo));
  press->Join(engine::DOScale(t, 0.95f, 0.2f)->SetLoops(2, engine::LoopType::Yoyo));
  press->SetTarget({t, [ref = engine::Ref<engine::RectTransform>(t)] { return bool(ref); }});
  press->OnComplete([self] {
    if (auto window = self.lock()) static_cast<Red2LotteryWindow*>(window.get())->AfterPress();
  });
}

void Red2LotteryWindow::AfterPress() {
  // A window closed during the press sends no draw, so none is used up.
  if (*alive_ == false) return;
  std::shared_ptr<GCNewLogin> account = GCNewLogin::Current();
  if (!account || account->surplusDrawNum <= 0) {
    RedPacketWindows::Current().Open("Red2TipsWindow", Red2TipsWindowParameterBase("今日抽奖次数已用尽!", ""));
    isRequest = false;
    return;
  }
  // Both handles are needed: a closed window may still be held by someone, and then self locks
  // although OnClose has already lowered the flag.
  std::weak_ptr<bool> alive = alive_;
  std::weak_ptr<WindowBase> self = weak_from_this();
  auto request = std::make_shared<CGLotteryTrigger>();
  request->OnReply<GCLotteryTrigger>([alive, self](GCLotteryTrigger& reply) {
    auto flag = alive.lock();
    auto window = self.lock();
    if (flag && *flag && window) {
      static_cast<Red2LotteryWindow*>(window.get())->ReceiveLottery(reply);
      return;
    }
    // The wheel was closed while the draw was on its way: the prize is still told.
    if (auto account = GCNewLogin::Current()) account->surplusDrawNum = reply.surplusDrawNum;
    OpenPrize(reply);
  });
  // A failed draw leaves the play button usable (the failure tip is the transport's).
  request->AddErrorAction([alive, self] {
    auto flag = alive.lock();
    if (auto window = self.lock(); flag && *flag && window) static_cast<Red2LotteryWindow*>(window.get())->isRequest = false;
  });
  request->SendMessage(kTimeoutMs);
}

void Red2LotteryWindow::ReceiveLottery(const GCLotteryTrigger& reply) {
  // Copied because the prize opens after the spin, long after the reply handler has returned.
  gcLotteryTrigger = reply;
  isRequest = false;
  if (reply.areaId < 1 || reply.areaId > int(kSectorAngles.size()))
    engine::Debug::LogWarning("[RedPacket] lottery area " + std::to_string(reply.areaId) + " outside the wheel; kept inside");
  lastResult = SectorFor(reply.areaId);
  if (auto account = GCNewLogin::Current()) account->surplusDrawNum = reply.surplusDrawNum;
  finalAngle = FinalAngle(lastResult);
  rotateTimer = 0;
  isStart = true;
  if (ctrl && ctrl->remainText) ctrl->remainText->SetText(RemainText(reply.surplusDrawNum));
}

void Red2LotteryWindow::SetWheel(float angle) {
  if (ctrl && ctrl->lotteryList) ctrl->lotteryList->SetLocalRotation(angle);
}

void Red2LotteryWindow::SpinStep(float dt) {
  if (!isStart) return;
  rotateTimer += dt;
  if (rotateTimer <= maxLerpRoateTime) {
    // The time share is eased, slow at both ends: at 1.5 s of 3 s it is 0.5, so a spin from 0 to
    // -1935 stands at -967.5.
    const float s = Smootherstep(rotateTimer / maxLerpRoateTime);
    SetWheel(startAngle + (finalAngle - startAngle) * s);
    return;
  }
  rotateTimer = maxLerpRoateTime;
  FinishSpin();
}

void Red2LotteryWindow::FinishSpin() {
  // Cleared before the prize opens, so the window can be closed or played again from then on.
  isStart = false;
  // The next spin starts from the reduced angle. After sector 3 the wheel rests at -135, and a
  // draw of sector 1 turns it to -1845, 1710 degrees on; from the unreduced -1935 it would turn
  // just 90 degrees, backwards.
  startAngle = RestingAngle(finalAngle);
  SetWheel(startAngle);
  if (gcLotteryTrigger) OpenPrize(*gcLotteryTrigger);
}

void Red2LotteryWindow::OpenPrize(const GCLotteryTrigger& reply) {
  // Copied out so that the popup's callback does not refer to a reply that may be gone by then.
  const int hadAdShow = reply.hadAdShow;
  GlobalRedPacketManager::ShowGetRedPacketReward(reply.redMoney, 0, DoubleRewardType::Sign, reply.nextMultipleRed,
                                                 [hadAdShow] { AdStep(hadAdShow); }, false);
}

// 2 shows an interstitial, 1 a reward ad if the hub's check is set and agrees; other values show
// nothing.
void Red2LotteryWindow::AdStep(int hadAdShow) {
  if (hadAdShow == 2) {
    RedPacketGlobalConfig::ShowInterstitialAD(kAdPosition, nullptr);
  } else if (hadAdShow == 1) {
    auto& canShow = RedPacketHubServices::Instance().canShowRewardAd;
    if (canShow && canShow(true))
      RedPacketGlobalConfig::ShowRewardAD(kAdPosition, std::make_shared<ads::AdShowListener>(), false, true);
  }
}

void Red2LotteryWindow::OnClose() {
  *alive_ = false;
  // Closed from outside in the middle of a spin: the prize is told now.
  if (isStart) {
    // Stops SpinStep, which the layout may still call, from opening the same prize a second time.
    isStart = false;
    if (gcLotteryTrigger) OpenPrize(*gcLotteryTrigger);
  }
  WindowBase::OnClose();
}

}  // namespace quvi::cashRedPacket
