/*
 * Sends an ad-count request after a delay and spreads its reply over the current account, the open
 * windows and the caller's callback. SendStaticMessage builds the request inside the delayed
 * lambda and keeps it in `Last`, where ReceiveMsg finds endAction. The account is updated first,
 * then the callback runs, and the captcha view opens last if the reply asks for it.
 */
#include "redpacket/core/CGADCount.h"

#include "platform/core/Log.h"
#include "redpacket/core/RedPacketHubHooks.h"
#include "redpacket/core/GCNewLogin.h"
#include "redpacket/core/CGRed6CaptchaCheck.h"
#include <cstdio>

namespace quvi::cashRedPacket {

REDPACKET_REPLY(GCADCount);

void CGADCount::SendStaticMessage(double price, bool isActiveClick, float delay, int adType,
                                  std::function<void(GCADCount&)> endAction) {
  // Captures by value, because the lambda runs after this call's arguments are gone.
  RedPacketHubHooks::Instance().delayUnscaled(delay, [=] {
    auto request = std::make_shared<CGADCount>(price, isActiveClick, adType);
    request->SendMessage(5000).OnReply<GCADCount>(&CGADCount::ReceiveMsg);
    request->endAction = endAction;
    Last = request;
  });
}

void CGADCount::ReceiveMsg(GCADCount& reply) {
  RedPacketHubHooks& hooks = RedPacketHubHooks::Instance();
  std::shared_ptr<GCNewLogin> account = GCNewLogin::Current();
  if (account) {
    account->todayAdCount = reply.todayAdCount;
    account->totalAdCount = reply.totalAdCount;
    account->cashAdCount = reply.cashAdCount;
    account->hadClock = reply.hadClock;
    account->cumulateClock = reply.cumulateClock;
    account->clockedCashIdList = reply.clockedCashIdList;
    hooks.run("RefreshCanCashList", std::any());
    if (hooks.red3100WindowIsOpen()) {
      // Compared before the setter below takes the new count: 2 to 3 shows the tip, 3 to 3 does
      // not.
      if (reply.singleBSurplusCount > account->singleBSurplusCount) hooks.run("ImageTipGet100Chance", std::any());
      account->SetSingleBSurplusCount(reply.singleBSurplusCount);
    }
    if (CGBase::UserStrategy() == "D" && reply.exp >= 1) {
      account->welfareLevel = reply.welfareLevel;
      if (hooks.isWindowOpen("Red4FuLiWindow")) {
        account->SetWelfareExp(reply.welfareExp, false);
        GCNewLogin::WelfareExpMoveChange().BroadCastEvent(reply.welfareExp);
      } else {
        account->SetWelfareExp(reply.welfareExp, true);
      }
      hooks.showTip("恭喜获得" + std::to_string(reply.exp) + "点福利值");
    }
  }
  // Runs even without a current account.
  if (Last && Last->endAction) Last->endAction(reply);
  if (reply.needCaptcha) CGRed6CaptchaCheck::OpenVerifyCodeView();
}

}  // namespace quvi::cashRedPacket
