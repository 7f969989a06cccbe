/*
 * Shows the tickets won and, on closing, starts a chain of steps: coin flight to the balance,
 * flight to the piggy bank, then the follow-up window of the reward kind. The chain lives in
 * static functions that carry just the kind, so it goes on after the window is gone. Loading also
 * counts the openings and shows an image interstitial at a configured interval.
 */
#include "redpacket/variants/Red6ReceiveRedPacketWindow.h"

#include <algorithm>

#include "framework/ui/GameUIManager.h"
#include "framework/ui/WindowRegistry.h"
#include "platform/core/Log.h"
#include "platform/tween/DOTween.h"
#include "redpacket/common/RedPacketWindowParam.h"
#include "redpacket/core/CGRed6RequestRed.h"
#include "redpacket/core/GlobalRedPacketManager.h"
#include "redpacket/core/Red2RedPoint.h"
#include "redpacket/core/Red6RequestRedPacketParameter.h"
#include "redpacket/core/RedPacketFEvent.h"
#include "redpacket/core/RedPacketGlobalConfig.h"
#include "redpacket/core/RedPacketPrefs.h"
#include "redpacket/core/RedPacketRedMoveManager.h"
#include "redpacket/core/RedPacketWindows.h"
#include "redpacket/variants/Red6Ads.h"
#include "redpacket/variants/Red6ReceiveRedPacketWindowCtrl.h"

namespace quvi::cashRedPacket {

REGISTER_WINDOW(Red6ReceiveRedPacketWindow);

void Red6ReceiveRedPacketWindow::OnLoadSuccess() {
  WindowBase::OnLoadSuccess();
  ctrl = Ctrl<Red6ReceiveRedPacketWindowCtrl>();
  if (ctrl && ctrl->closeBtn)
    ctrl->closeBtn->onClick.AddListener([] { framework::GameUIManager::GetInstance()->CloseUI<Red6ReceiveRedPacketWindow>(); });
  const int count = RedPacketPrefs::GetInt(kCountKey, 0) + 1;
  RedPacketPrefs::SetInt(kCountKey, count);
  const RedPacketConfig config = RedPacketGlobalConfig::redPacketConfig();
  const int interval = config.red6_getPacketImageCPInterval;
  // An interval of 0 turns the image off and must be tested first, since the remainder by 0 is
  // undefined. With interval 5 it comes on openings 5, 10, 15.
  if (interval != 0 && count % interval == 0) {
    // The delayed call captures nothing, so closing the window early does no harm; whether an ad
    // can be shown is asked only when the delay is over.
    engine::DOTween::DelayedCall(std::max(0.0f, config.red6_getPacketImageCPDelay), [] {
      engine::Debug::Log("展示获得红包插屏图片");
      Red6Ads& ads = Red6Ads::Instance();
      if (ads.canShowImageInterstitial()) ads.showImageInterstitial("Red6GetRedPacket");
    });
  }
}

void Red6ReceiveRedPacketWindow::OnCreate() {
  if (const auto* p = WindowParamAs<Red6ReceiveRedPacketParams>(*this)) param = *p;
  if (!param) return;
  if (ctrl && ctrl->rewardDesc) ctrl->rewardDesc->SetText(RewardText(param->tickets));
  if (param->type == Red6DividentType::Task || param->type == Red6DividentType::Achieve) {
    // A claimed task row: one task fewer waits on the badge (never below 0).
    const int left = Red2RedPoint::GetRedPointTypeNum(Red2RedPointType::AllTask) - 1;
    Red2RedPoint::BroadRedPointEvent(Red2RedPointType::AllTask, std::max(0, left));
  }
}

void Red6ReceiveRedPacketWindow::OnClose() {
  WindowBase::OnClose();
  if (!param) return;
  const Red6DividentType kind = param->type;
  if (kind == Red6DividentType::Daka) {
    // The clock-in window comes back first; the packets fly when it closes.
    RedPacketWindows::Current().Open("Red6DakaWindow", std::any());
    // Looked up after Open to learn whether the window really is there; if not, the packets fly at
    // once, so the follow-up isn't lost.
    if (framework::WindowBase* daka = framework::GameUIManager::GetInstance()->GetUI("Red6DakaWindow")) {
      daka->AddCloseAction([kind] { FlyAndFollowUp(kind); });
      return;
    }
  }
  FlyAndFollowUp(kind);
}

void Red6ReceiveRedPacketWindow::FlyAndFollowUp(Red6DividentType kind) {
  RedPacketRedMoveManager* coins = RedPacketRedMoveManager::Instance();
  // With no coin manager there is nothing to animate, but the follow-up still has to run.
  if (!coins) {
    FollowUp(kind);
    return;
  }
  coins->AddMoney(
      [kind] {
        // The manager is fetched again because it may have gone during the first flight.
        if (RedPacketRedMoveManager* again = RedPacketRedMoveManager::Instance())
          again->AddPiggyBank([kind] { FollowUp(kind); });
        else
          FollowUp(kind);
      },
      true);
}

void Red6ReceiveRedPacketWindow::FollowUp(Red6DividentType kind) {
  // Sent before the early return below, so the end of a level reward is announced even when the
  // cash guide takes over.
  if (kind == Red6DividentType::Level) RedPacketFEvent::GamePassRedPacketOver().BroadCastEvent();
  // The guide replaces the wheel and help windows; a pending isShowHelpWindow stays set for a
  // later follow-up.
  if (GlobalRedPacketManager* hub = GlobalRedPacketManager::Instance(); hub && hub->haveCanCashListState == 1) {
    hub->ShowGuideCashTipsWindow();
    return;
  }
  if (kind == Red6DividentType::Wheel) RedPacketWindows::Current().Open("Red6WheelWindow", std::any());
  if (auto last = GCRed6RequestRed::Instance; last && last->isShowHelpWindow) {
    // Cleared before opening, so one reply leads to the help window once.
    last->isShowHelpWindow = false;
    RedPacketWindows::Current().Open("Red6ADHelpWindow", std::any());
  }
}

}  // namespace quvi::cashRedPacket
