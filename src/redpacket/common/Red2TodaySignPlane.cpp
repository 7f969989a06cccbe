/*
 * Runs the moment sign: every few seconds it works out which slot the local hour opens, redraws
 * the slots and claims the open one on request. Awake switches the plane on for strategy B alone,
 * and Update then calls Refresh by timer. Refresh gets the states from States and leaves the
 * claimable slot in canSignTemplate, which Claim reads. A reply goes through StoreClaimReply
 * first, so the Refresh after it sees the new account data.
 */
#include "redpacket/common/Red2TodaySignPlane.h"

#include "platform/core/Clock.h"
#include "platform/core/Time.h"
#include "redpacket/common/Red2TaskRewardRouter.h"
#include "redpacket/core/CGBase.h"
#include "redpacket/core/CGRed2GetTaskReward.h"
#include "redpacket/core/CGRed2Task.h"
#include "redpacket/core/GCNewLogin.h"
#include "redpacket/core/GlobalRedPacketManager.h"

namespace quvi::cashRedPacket {

REGISTER_COMPONENT(Red2TodaySignPlane);

namespace {

int LocalHour() {
  const int64_t ms = engine::Clock::Current().LocalNowMs();
  // The double modulo keeps the hour in 0 to 23 even for a negative time: -2 hours gives -2 + 24 =
  // 22.
  return int(((ms / 3600000) % 24 + 24) % 24);
}

}  // namespace

// Expects rows in rising order of moment. With moments 8, 12 and 18 at hour 13, 18 is not up yet,
// 12 is claimable because 13 is below 18, and 8 has gone unless it was signed.
std::vector<Red2TodaySignType> Red2TodaySignPlane::States(const std::vector<MomentSignTemplate>& rows, int hour,
                                                          const std::function<bool(int)>& isSigned) {
  std::vector<Red2TodaySignType> states(rows.size(), Red2TodaySignType::timeIsNotUp);
  for (size_t n = rows.size(); n-- > 0;) {
    if (hour < rows[n].moment) continue;
    const bool last = n + 1 == rows.size();
    const bool signedRow = isSigned && isSigned(rows[n].id);
    // Testing last first keeps rows[n + 1] inside the vector; the final row stays open until the
    // day ends.
    if (last || hour < rows[n + 1].moment)
      states[n] = signedRow ? Red2TodaySignType::haveGet : Red2TodaySignType::canGet;
    else
      states[n] = signedRow ? Red2TodaySignType::haveGet : Red2TodaySignType::timeHaveGone;
  }
  return states;
}

void Red2TodaySignPlane::Awake() {
  if (CGBase::UserStrategy() != "B") {
    gameObject()->SetActive(false);
    return;
  }
  active_ = true;
  if (signList)
    for (auto* item : signList->GetComponentsInChildren<Red2TodaySignItem>(true)) items.emplace_back(item);
  if (getRewardBtn) getRewardBtn->onClick.AddListener([this] { Claim(); });
  Refresh();
}

void Red2TodaySignPlane::Update() {
  if (!active_) return;
  timeCount += engine::Time::deltaTime();
  if (timeCount > interval) {
    timeCount = 0;
    Refresh();
  }
}

void Red2TodaySignPlane::Refresh() {
  // Cleared before the early return, so no claimable slot survives from an earlier refresh.
  canGetNum = 0;
  canSignTemplate = nullptr;
  const std::vector<MomentSignTemplate>& rows = GCRed2Task::MomentSignTemplates;
  if (rows.empty()) {
    if (signList) signList->SetActive(false);
    if (completeImg) completeImg->SetActive(false);
    if (noCompleteImg) noCompleteImg->SetActive(false);
    if (getRewardBtn) getRewardBtn->gameObject()->SetActive(false);
    return;
  }
  // Slots bind to the rows that exist; slots beyond the rows stay hidden.
  const size_t bound = std::min(rows.size(), items.size());
  // With 8 rows and 6 slots, the sixth row counts as the last one both for Bind and for States.
  const std::vector<MomentSignTemplate> shown(rows.begin(), rows.begin() + long(bound));
  // Done once, at the first refresh that finds rows.
  if (!isInit) {
    for (size_t i = 0; i < items.size(); ++i) {
      if (!items[i]) continue;
      items[i]->gameObject()->SetActive(i < bound);
      if (i < bound) items[i]->Bind(shown[i], i + 1 == bound);
    }
    isInit = true;
  }
  if (signList) signList->SetActive(true);
  auto account = GCNewLogin::Current();
  // Without an account each row reads as unsigned.
  auto isSigned = [account](int id) { return account && account->isMomentHaveSign(id); };
  const std::vector<Red2TodaySignType> states = States(shown, LocalHour(), isSigned);
  for (size_t i = bound; i-- > 0;) {
    if (!items[i]) continue;
    items[i]->Show(states[i]);
    if (states[i] == Red2TodaySignType::canGet) {
      canSignTemplate = items[i];
      canGetNum = 1;
    }
  }
  if (canSignTemplate) {
    if (getRewardBtn) getRewardBtn->gameObject()->SetActive(true);
    if (completeImg) completeImg->SetActive(false);
    if (noCompleteImg) noCompleteImg->SetActive(false);
  } else {
    if (getRewardBtn) getRewardBtn->gameObject()->SetActive(false);
    const bool complete = account && account->haveMomentList().size() >= rows.size();
    if (completeImg) completeImg->SetActive(complete);
    if (noCompleteImg) noCompleteImg->SetActive(!complete);
  }
  auto* hub = GlobalRedPacketManager::Instance();
  // Skipped while the hub's count agrees, so the timer doesn't redo the red point at each refresh.
  if (hub && canGetNum != hub->momentCanSignCount) hub->RefreshMomentSignRedPoint();
}

void Red2TodaySignPlane::Claim() {
  if (!canSignTemplate) return;
  // One claim in flight: a second tap before the reply would claim the slot twice.
  if (!claiming_.TryBegin()) return;
  engine::Ref<Red2TodaySignPlane> self(this);
  InFlightGuard guard = claiming_;
  Red2TaskRewardRouter::Send(
      3, canSignTemplate->momentSignTemplate.id,
      [self, guard](GCRed2GetTaskReward& reply) mutable {
        // Ended before the result is looked at, so a refused claim can be tried again.
        guard.End();
        if (!StoreClaimReply(reply)) return;
        if (Red2TodaySignPlane* plane = self.get()) plane->Refresh();
      },
      claiming_.Clearer());
}

bool Red2TodaySignPlane::StoreClaimReply(GCRed2GetTaskReward& reply) {
  if (!reply.result) return false;
  if (auto account = GCNewLogin::Current()) {
    account->SetCurrentMoney(reply.currentMoney, false);
    account->momentSignList = reply.momentSignList;
  }
  GlobalRedPacketManager::ShowGetRedPacketReward(reply.GetRewardNum(), reply.bonusType, DoubleRewardType::MomentSign,
                                                 reply.nextMultipleRed, nullptr, false);
  if (auto* hub = GlobalRedPacketManager::Instance()) hub->RefreshMomentSignRedPoint();
  return true;
}

}  // namespace quvi::cashRedPacket
