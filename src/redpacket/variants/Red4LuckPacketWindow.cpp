/*
 * Runs a packet popup that pays only after a rewarded video: loading copies the level-pass
 * parameters, Open shows the video, its close callback sends the report, and the reply closes the
 * window and shows the reward. isHaveOpen and isHaveSend gate this path, and a failure clears them
 * for another try. Callbacks that touch the window first check alive_, which OnClose sets to
 * false. The reply handler is static, so it needs no live window.
 */
#include "redpacket/variants/Red4LuckPacketWindow.h"

#include "ads/AdManager.h"
#include "framework/ui/GameUIManager.h"
#include "framework/ui/WindowRegistry.h"
#include "platform/core/Log.h"
#include "redpacket/common/RedPacketWindowParam.h"
#include "redpacket/core/CGGamePass.h"
#include "redpacket/core/GlobalRedPacketManager.h"
#include "redpacket/core/RedPacketGlobalConfig.h"
#include "redpacket/variants/Red4LuckPacketWindowCtrl.h"
#include "redpacket/variants/Red4ViewUtils.h"

namespace quvi::cashRedPacket {

REGISTER_WINDOW(Red4LuckPacketWindow);

namespace {
constexpr int kTimeoutMs = 5000;
using V = Red4ViewUtils;
}  // namespace

void Red4LuckPacketWindow::OnLoadSuccess() {
  WindowBase::OnLoadSuccess();
  // Without parameters hasParams stays false, so Open returns at once while the close button still
  // works.
  if (auto* p = WindowParamAs<Red4LuckPacketParams>(*this)) {
    red4LuckPacketParams = *p;
    hasParams = true;
  } else {
    engine::Debug::LogWarning("[RedPacket] lucky packet opened without its level pass; it opens nothing");
  }
  ads::AdManager& ads = ads::AdManager::Instance();
  if (ads.IsShowingNative()) ads.hideNative();
  ctrl = Ctrl<Red4LuckPacketWindowCtrl>();
  if (!ctrl) return;
  V::Bind(ctrl->openBtn, [this] { Open(); });
  V::Bind(ctrl->closeBtn, [] { framework::GameUIManager::GetInstance()->CloseUI<Red4LuckPacketWindow>(); });
  V::Show(ctrl->closeBtn, false);
  ctrl->StartCoroutine(ShowCloseLater());
}

engine::Routine Red4LuckPacketWindow::ShowCloseLater() {
  // The control pointer is copied before the wait, so the code after it does not read the window
  // object.
  Red4LuckPacketWindowCtrl* c = ctrl;
  co_await engine::WaitForSeconds(2);
  V::Show(c->closeBtn, true);
}

void Red4LuckPacketWindow::Open() {
  if (isHaveOpen || isHaveSend || !hasParams) return;
  isHaveOpen = true;
  // The listener may outlive the window, so it holds a weak pointer: an expired pointer and a
  // false flag both mean the window must not be touched.
  std::weak_ptr<bool> alive = alive_;
  auto listener = std::make_shared<ads::AdShowListener>();
  listener->onCloseListener = [this, alive](const std::string&, const ads::AdInfo*) {
    auto flag = alive.lock();
    if (flag && *flag) SendReport();
  };
  // A video that never showed leaves the packet openable, so the pass is not lost.
  listener->onErrorListener = [this, alive](const std::string&, const std::string&) {
    auto flag = alive.lock();
    if (flag && *flag && !isHaveSend) isHaveOpen = false;
  };
  // A false return releases the latch here, unless the close callback has already sent the report.
  if (!RedPacketGlobalConfig::ShowRewardAD("", listener, true, true) && !isHaveSend) isHaveOpen = false;
}

void Red4LuckPacketWindow::SendReport() {
  if (isHaveSend) return;
  // Set before sending, so a repeated close callback cannot report the same pass twice.
  isHaveSend = true;
  auto request = std::make_shared<CGGamePass>(red4LuckPacketParams.maxPassId, red4LuckPacketParams.playerLevel, 1);
  request->OnReply<GCGamePass>([](GCGamePass& reply) { ReceiveGamePass(reply); });
  std::weak_ptr<bool> alive = alive_;
  // Copied out of the window because the error may arrive after it is closed; the action runs
  // either way, while the two flags are reset only on a live window.
  std::function<void()> fail = red4LuckPacketParams.FailAction;
  request->AddErrorAction([this, alive, fail] {
    auto flag = alive.lock();
    if (flag && *flag) {
      isHaveOpen = false;
      isHaveSend = false;
    }
    if (fail) fail();
  });
  request->SendMessage(kTimeoutMs);
}

void Red4LuckPacketWindow::ReceiveGamePass(GCGamePass& reply) {
  framework::GameUIManager::GetInstance()->CloseUI<Red4LuckPacketWindow>();
  // This state ends the handling: the pass info is not refreshed and no reward is shown.
  if (reply.indulgeState) {
    RedPacketGlobalConfig::HandleFangChenMi();
    return;
  }
  if (auto* hub = GlobalRedPacketManager::Instance())
    hub->RefreshGameInfo(reply);
  else
    engine::Debug::LogWarning("[RedPacket] lucky-packet reply without a red-packet hub; pass info not copied");
  RedPacketGlobalConfig::OnGamePassOpen(reply.isSuccessPass());
  if (reply.redMoney > 0)
    GlobalRedPacketManager::ShowGetRedPacketReward(reply.GetRewardNum(), reply.bonusType, DoubleRewardType::None, 0,
                                                   nullptr, false);
}

void Red4LuckPacketWindow::OnClose() {
  *alive_ = false;
  if (ctrl) ctrl->StopAllCoroutines();
  if (red4LuckPacketParams.CloseAction) red4LuckPacketParams.CloseAction();
  WindowBase::OnClose();
}

}  // namespace quvi::cashRedPacket
