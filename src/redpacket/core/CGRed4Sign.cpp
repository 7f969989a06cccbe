/*
 * Sends the two kinds of sign-in and applies their answer to the current account. Each send stores
 * its request in a static slot for its type; ReceiveSignMsg picks the branch by the signType in
 * the reply, updates the account and runs the callback waiting in that slot.
 */
#include "redpacket/core/CGRed4Sign.h"

#include "platform/core/Log.h"
#include "redpacket/core/RedPacketHubHooks.h"
#include "redpacket/core/GCNewLogin.h"
#include <cstdio>

namespace quvi::cashRedPacket {

REDPACKET_REPLY(GCRed4Sign);

// Returns a reference to the static, so SendSign can replace the stored request through it.
std::shared_ptr<CGRed4Sign>& CGRed4Sign::TenSign() {
  static std::shared_ptr<CGRed4Sign> request;
  return request;
}

std::shared_ptr<CGRed4Sign>& CGRed4Sign::SevenSign() {
  static std::shared_ptr<CGRed4Sign> request;
  return request;
}

namespace {
void SendSign(std::shared_ptr<CGRed4Sign>& slot, int type, std::function<void()> endAction) {
  // The slot keeps the newest request of its type; a reply runs the endAction stored there when it
  // arrives.
  slot = std::make_shared<CGRed4Sign>(type);
  slot->endAction = std::move(endAction);
  slot->SendMessage(5000).OnReply<GCRed4Sign>(&CGRed4Sign::ReceiveSignMsg);
}
}  // namespace

void CGRed4Sign::SendTenSignMsg(std::function<void()> endAction) { SendSign(TenSign(), 1, std::move(endAction)); }
void CGRed4Sign::SendSevenSignMsg(std::function<void()> endAction) { SendSign(SevenSign(), 2, std::move(endAction)); }

void CGRed4Sign::ReceiveSignMsg(GCRed4Sign& reply) {
  RedPacketHubHooks& hooks = RedPacketHubHooks::Instance();
  std::shared_ptr<GCNewLogin> account = GCNewLogin::Current();
  if (reply.result && account) {
    if (reply.signType == 2) {
      account->SetCurrentMoney(reply.currentMoney, true);
      account->sevenDaysHadSign = reply.sevenDaysHadSign;
      account->RefreshRed4SignRedPoint();
      account->sevenDaySignCount = reply.sevenDaySignCount;
      // Runs after the account fields are stored, so the callback sees the new state.
      if (SevenSign() && SevenSign()->endAction) SevenSign()->endAction();
    } else if (reply.signType == 1) {
      account->SetCurrentMoney(reply.currentMoney, true);
      account->cumulateSignCount = reply.cumulateSignCount;
      account->tenDaysHadSign = reply.tenDaysHadSign;
      account->RefreshRed4SignRedPoint();
      account->canUseTenSignTurntable = reply.canUseTenSignTurntable;
      if (TenSign() && TenSign()->endAction) TenSign()->endAction();
      hooks.showTip("连续签到成功");
    }
  }
  // A refused sign-in pays nothing, so it shows no reward.
  if (reply.result && reply.bonusNum > 0) {
    char amount[32];
    // %g drops trailing zeros: 0.30 prints as 0.3 and 5.0 as 5.
    std::snprintf(amount, sizeof amount, "%g", reply.bonusNum);
    hooks.showTip(std::string("恭喜获得") + amount + "元红包");
  }
}

}  // namespace quvi::cashRedPacket
