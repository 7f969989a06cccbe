/*
 * Shows the points just won and offers a video that adds more. Loading takes both amounts from the
 * open parameters; Double plays the video, sends an ad count when it closes and closes the window
 * on the reply. The doubling_ guard spans that whole path, so further taps are ignored until it
 * ends.
 */
#include "redpacket/variants/Red4FuliRewardWindow.h"

#include "ads/AdManager.h"
#include "framework/ui/GameUIManager.h"
#include "framework/ui/WindowRegistry.h"
#include "platform/core/Log.h"
#include "redpacket/common/RedPacketWindowParam.h"
#include "redpacket/core/CGADCount.h"
#include "redpacket/variants/Red4FuliRewardParams.h"
#include "redpacket/variants/Red4FuliRewardWindowCtrl.h"
#include "redpacket/variants/Red4ViewUtils.h"

namespace quvi::cashRedPacket {

REGISTER_WINDOW(Red4FuliRewardWindow);

void Red4FuliRewardWindow::OnLoadSuccess() {
  WindowBase::OnLoadSuccess();
  // Without parameters both amounts stay 0 and the window still opens, showing "+0".
  if (auto* p = WindowParamAs<Red4FuliRewardParams>(*this)) {
    showExp = p->showExp;
    doubleExp = p->doubleExp;
  } else {
    engine::Debug::LogWarning("[RedPacket] double-points window opened without its points");
  }
  ctrl = Ctrl<Red4FuliRewardWindowCtrl>();
  if (!ctrl) return;
  if (ctrl->currShowNum) ctrl->currShowNum->SetText("+" + std::to_string(showExp));
  if (ctrl->doubleShowNum) ctrl->doubleShowNum->SetText("领取" + std::to_string(doubleExp));
  Red4ViewUtils::Bind(ctrl->closeBtn,
                      [] { framework::GameUIManager::GetInstance()->CloseUI<Red4FuliRewardWindow>(); });
  Red4ViewUtils::Bind(ctrl->doubleGetBtn, [this] { Double(); });
}

void Red4FuliRewardWindow::Double() {
  // One doubling per window: a second video before the reply would count twice.
  if (!doubling_.TryBegin()) return;
  // The listener captures a copy of the guard and not this, so it can run after the window has
  // closed.
  InFlightGuard guard = doubling_;
  auto listener = std::make_shared<ads::AdShowListener>();
  listener->onCloseListener = [guard](const std::string&, const ads::AdInfo* ad) {
    auto request = std::make_shared<CGADCount>(ad ? ad->price : 0.0, true, 4);
    request->endAction = [](GCADCount&) {
      framework::GameUIManager::GetInstance()->CloseUI<Red4FuliRewardWindow>();
    };
    CGADCount::Last = request;
    guard.Arm(*request);
    request->OnReply<GCADCount>(&CGADCount::ReceiveMsg);
    request->SendMessage(5000);
  };
  // A failed video sends no count, so no reply would end the guard; it is ended here to let the
  // player try again.
  listener->onErrorListener = [guard](const std::string&, const std::string&) mutable { guard.End(); };
  ads::AdManager::Instance().ShowRewardBasedVideoWithKey(listener, "Red4FuliDoubleClick");
}

}  // namespace quvi::cashRedPacket
