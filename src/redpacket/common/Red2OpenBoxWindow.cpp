/*
 * Runs a tapping game that ends in a server reward. Tap adds to currProgress and Decay takes from
 * it every frame; once a tap lifts it above 1, draining stops and a request goes out. OnReply
 * closes the window and passes the reply to ReceiveBox, which updates the account and opens the
 * reward popup. A reply that finds the window closed goes straight to ReceiveBox.
 */
#include "redpacket/common/Red2OpenBoxWindow.h"

#include <algorithm>

#include "framework/ui/GameUIManager.h"
#include "framework/ui/WindowRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/crypto/Random.h"
#include "platform/tween/TweenShortcuts.h"
#include "redpacket/common/Red2OpenBoxWindowCtrl.h"
#include "redpacket/core/GCNewLogin.h"
#include "redpacket/core/GlobalRedPacketManager.h"

namespace quvi::cashRedPacket {

REGISTER_WINDOW(Red2OpenBoxWindow);

namespace {
constexpr int kTimeoutMs = 5000;

void Track(const std::string& name) {
  if (auto* hub = GlobalRedPacketManager::Instance()) hub->DataTracking(name);
}
}  // namespace

void Red2OpenBoxWindow::OnLoadSuccess() {
  WindowBase::OnLoadSuccess();
  // A source set before loading is kept.
  if (!tapDraw) tapDraw = [] { return engine::Random::Default().Range(0.0f, kMaxTapGain); };
  ctrl = Ctrl<Red2OpenBoxWindowCtrl>();
  currProgress = 0;
  if (!ctrl) return;
  std::weak_ptr<WindowBase> self = weak_from_this();
  ctrl->AddUpdateAction([self] {
    if (auto window = self.lock()) static_cast<Red2OpenBoxWindow*>(window.get())->Decay(engine::Time::deltaTime());
  });
  if (ctrl->closeBtn)
    ctrl->closeBtn->onClick.AddListener([] {
      Track("OpenBoxWindowClose");
      framework::GameUIManager::GetInstance()->CloseUI<Red2OpenBoxWindow>();
    });
  if (ctrl->openBtn) ctrl->openBtn->onClick.AddListener([this] { Tap(); });
  ShowProgress();
}

void Red2OpenBoxWindow::ShowProgress() {
  // Progress may pass 1, for example 0.9 + 0.2, but the bar is drawn full at most.
  if (ctrl && ctrl->progressValue) ctrl->progressValue->SetFillAmount(std::min(currProgress, 1.0f));
}

void Red2OpenBoxWindow::Decay(float dt) {
  if (!isStart) return;
  currProgress = std::max(0.0f, currProgress - kDecayPerSecond * dt);
  ShowProgress();
}

void Red2OpenBoxWindow::Tap() {
  currProgress += tapDraw();
  ShowProgress();
  if (ctrl && ctrl->openBtn) {
    // The box jolts under each tap.
    engine::RectTransform* t = ctrl->openBtn->gameObject()->transform();
    // Completes the previous jolt, so fast taps do not start from a half-scaled button.
    engine::DOKill(t, true);
    engine::DOScale(t, 1.08f, 0.08f)->SetLoops(2, engine::LoopType::Yoyo);
  }
  // Exactly 1 is not enough. The two flags keep further taps from sending a second request while
  // one is pending or after the box has opened.
  if (currProgress <= 1 || isRequest || isOpen) return;
  // Stays off after a failed request too, so the bar remains above 1 and any next tap can retry.
  isStart = false;
  isRequest = true;
  std::weak_ptr<bool> alive = alive_;
  std::weak_ptr<WindowBase> self = weak_from_this();
  auto request = std::make_shared<CGBubbleRed>(static_cast<int>(Red2BubbleType::Box));
  request->OnReply<GCBubbleRed>([alive, self](GCBubbleRed& reply) {
    auto flag = alive.lock();
    auto window = self.lock();
    if (flag && *flag && window)
      static_cast<Red2OpenBoxWindow*>(window.get())->OnReply(reply);
    else
      ReceiveBox(reply);  // closed while the box was opening: the reward is still paid and told
  });
  // A failure keeps the progress; the next tap sends again.
  request->AddErrorAction([alive, self] {
    auto flag = alive.lock();
    if (auto window = self.lock(); flag && *flag && window) static_cast<Red2OpenBoxWindow*>(window.get())->isRequest = false;
  });
  request->SendMessage(kTimeoutMs);
}

void Red2OpenBoxWindow::OnReply(const GCBubbleRed& reply) {
  isRequest = false;
  // Set before closing, so a tap that still arrives cannot ask for another box.
  isOpen = true;
  Track("OpenBoxWindowGetReward");
  framework::GameUIManager::GetInstance()->CloseUI<Red2OpenBoxWindow>();
  ReceiveBox(reply);
}

// Static and fed by the reply alone, as the window may no longer exist; without an account the
// popup still opens.
void Red2OpenBoxWindow::ReceiveBox(const GCBubbleRed& reply) {
  if (auto account = GCNewLogin::Current()) {
    account->SetCurrentMoney(reply.currentMoney, false);
    account->SetHadBubbleBox(false);
  }
  GlobalRedPacketManager::ShowGetRedPacketReward(reply.GetRewardNum(), reply.bonusType, DoubleRewardType::BubbleBox,
                                                 reply.nextMultipleRed, nullptr, false);
}

void Red2OpenBoxWindow::OnClose() {
  *alive_ = false;
  WindowBase::OnClose();
}

}  // namespace quvi::cashRedPacket
