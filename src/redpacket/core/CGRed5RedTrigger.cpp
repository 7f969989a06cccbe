/*
 * Sends a red packet trigger and turns the answer into account updates, hub calls and windows.
 * SendStaticMsg records whether a packet was already held and whether clock-in data is wanted;
 * ReceiveTriggerMsg weighs the reply against that record and passes the clock-in list to
 * RefreshClockedCashIdList.
 */
#include "redpacket/core/CGRed5RedTrigger.h"

#include "platform/core/Log.h"
#include "redpacket/core/RedPacketHubHooks.h"
#include "redpacket/core/GCNewLogin.h"

namespace quvi::cashRedPacket {

REDPACKET_REPLY(GCRed5RedTrigger);

void CGRed5RedTrigger::SendStaticMsg(int maxPassId, std::function<void()> endAction) {
  std::shared_ptr<GCNewLogin> account = GCNewLogin::Current();
  // Taken before the send, so the handler can tell a new packet from one already held.
  isBeforeHaveRed = account && account->hadRed;
  // With maxPassId 0 the check stops early: the hook isn't asked and trigger is false.
  bool trigger = maxPassId > 0 && RedPacketHubHooks::Instance().isNeedTriggerRed();
  auto request = std::make_shared<CGRed5RedTrigger>(maxPassId, trigger);
  request->refreshesClockIn = maxPassId > 0;
  request->endAction = std::move(endAction);
  Last = request;
  request->SendMessage(5000).OnReply<GCRed5RedTrigger>(&CGRed5RedTrigger::ReceiveTriggerMsg);
}

void CGRed5RedTrigger::ReceiveTriggerMsg(GCRed5RedTrigger& reply) {
  RedPacketHubHooks& hooks = RedPacketHubHooks::Instance();
  std::shared_ptr<GCNewLogin> account = GCNewLogin::Current();
  bool refreshes = Last && Last->refreshesClockIn;
  auto kept = std::make_shared<GCRed5RedTrigger>(reply);
  if (account) account->SetHaveRed(reply.hadRed, hooks.red5AutoOpenPacket());
  // A request without a pass id skips the hook's condition: maxPassId 0 makes refreshes false, so
  // this runs whenever no packet was held before.
  if (!isBeforeHaveRed && (hooks.isNeedTriggerRed() || !refreshes)) hooks.run("Red5SetTriggerRed", kept);
  if (refreshes && account) {
    account->totalClock = reply.totalClock;
    account->todayPassCount = reply.todayPassCount;
    RefreshClockedCashIdList(reply.clockedCashIdList);
    hooks.run("RefreshCanCashList", std::any());
    hooks.raiseEvent("DaKaProgressChangeEvent");
  }
  // Announces only the change from no packet to a packet.
  if (reply.hadRed && !isBeforeHaveRed) {
    if (hooks.red5AutoOpenPacket())
      hooks.openWindow("Red5RedPacketWindow", std::any());
    else
      hooks.run("ShowHaveRedPacketAnim", std::any());
  }
  if (Last && Last->endAction) Last->endAction();
}

void CGRed5RedTrigger::RefreshClockedCashIdList(const std::string& text) {
  std::shared_ptr<GCNewLogin> account = GCNewLogin::Current();
  if (!account) return;
  GCInitModel& tables = GCInitModel::gcInitModel();
  auto firstEligible = [&]() -> std::optional<NewCash1Template> {
    if (!tables.clockCashPage) return std::nullopt;
    for (const NewCash1Template& row : *tables.clockCashPage)
      if (account->checkClockCashIdList(row.GetId())) return row;
    return std::nullopt;
  };
  // Must be evaluated before the id list is replaced. The window opens only when no tier was
  // eligible before and one is now; otherwise just the stored template changes.
  bool before = firstEligible().has_value();
  account->clockedCashIdList = text;
  newClockCashTemplate = firstEligible();
  if (!before && newClockCashTemplate) RedPacketHubHooks::Instance().openWindow("Red5CanCashTipsWindow", std::any());
}

}  // namespace quvi::cashRedPacket
