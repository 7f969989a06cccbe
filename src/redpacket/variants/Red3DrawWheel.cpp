/*
 * Runs one draw from the button press to the results window, for subclasses that supply the draw
 * kind, counts, texts and table rows. RequestResult sends the request, ReceiveLottery stores the
 * reply and starts the spin, SpinStep moves the highlight each frame, and FinishSpin hands over to
 * the results window after a pause. isRequest, isStart and isGetReward mark these stages and block
 * a second draw. Draw counts reach the account as soon as the reply arrives, balances not before
 * the spin ends or the window has closed. alive_ tells late callbacks whether the window is still
 * open.
 */
#include "redpacket/variants/Red3DrawWheel.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "framework/ui/GameUIManager.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/ui/RectTransform.h"
#include "redpacket/common/Red2LotteryPlane.h"
#include "redpacket/core/GCNewLogin.h"
#include "redpacket/core/GlobalRedPacketManager.h"
#include "redpacket/core/RedPacketGlobalConfig.h"
#include "redpacket/core/RedPacketHubHooks.h"
#include "redpacket/core/RedPacketSoundManager.h"
#include "redpacket/core/RedPacketWindows.h"
#include "redpacket/variants/Red3DrawWheelCtrl.h"
#include "redpacket/variants/Red3GetTenRewardParams.h"
#include "redpacket/variants/Red3WheelItem.h"

namespace quvi::cashRedPacket {

namespace {
// These must equal what the subclasses return from PlayType(); Red3Get100Window returns 101. For
// any other value the static helpers below copy no counts and find no result.
constexpr int kPlay88 = 100;
constexpr int kPlay100 = 101;

void Track(const std::string& name) {
  if (auto* hub = GlobalRedPacketManager::Instance()) hub->DataTracking(name);
}
}  // namespace

// At t = 2.5 of 5 s, u is 0.5 and the factor 0.125 * (0.5 * (3 - 15) + 10) = 0.5, so a run from 2
// to 29 stands at 15.5. The clamp keeps the result between start and end.
float Red3DrawWheel::Position(int start, int end, float t) {
  const float u = std::clamp(t / maxRoateTime, 0.0f, 1.0f);
  return float(start) + float(end - start) * u * u * u * (u * (6 * u - 15) + 10);
}

// With several cells of the same area the first one wins: areas {3, 1, 3} and area 3 give cell 0.
int Red3DrawWheel::TargetCell(const std::vector<int>& cellAreas, int area, int fallback) {
  for (size_t i = 0; i < cellAreas.size(); ++i)
    if (cellAreas[i] == area) return int(i);
  return fallback;
}

std::optional<int> Red3DrawWheel::FirstResultArea(const GCRed3Lottery& reply) {
  if (reply.playType == kPlay88) {
    auto rows = reply.ResultAList();
    if (rows && !rows->empty()) return rows->front().areaId;
  } else if (reply.playType == kPlay100) {
    auto rows = reply.ResultBList();
    if (rows && !rows->empty()) return rows->front().areaId;
  }
  return std::nullopt;
}

// Without an account the counts are dropped; a play type other than the two known ones changes
// nothing.
void Red3DrawWheel::CopyCounts(const GCRed3Lottery& reply) {
  std::shared_ptr<GCNewLogin> account = GCNewLogin::Current();
  if (!account) return;
  if (reply.playType == kPlay88) {
    account->todayUsedSingleACount = reply.todayUsedSingleACount;
    account->totalUseSingleACount = reply.totalUseSingleACount;
    account->SetSingleASurplusCount(reply.singleASurplusCount);
  } else if (reply.playType == kPlay100) {
    account->todayUsedSingleBCount = reply.todayUsedSingleBCount;
    account->totalUseSingleBCount = reply.totalUseSingleBCount;
    account->SetSingleBSurplusCount(reply.singleBSurplusCount);
  }
}

void Red3DrawWheel::CopyResult(const GCRed3Lottery& reply) {
  std::shared_ptr<GCNewLogin> account = GCNewLogin::Current();
  if (!account) return;
  account->SetCurrentMoney(reply.currentMoney, false);
  if (reply.playType == kPlay88) account->singleACurrentMoney = reply.singleACurrentMoney;
  if (reply.playType == kPlay100) account->singleBCurLuckyStar = reply.singleBCurLuckyStar;
}

Red3DrawWheel::~Red3DrawWheel() {
  if (countSubscription_) countSubscription_->Release();
}

void Red3DrawWheel::OnLoadSuccess() {
  WindowBase::OnLoadSuccess();
  wheelCtrl = Ctrl<Red3DrawWheelCtrl>();
  if (!wheelCtrl) return;
  if (wheelCtrl->lightList)
    for (engine::RectTransform* child : wheelCtrl->lightList->transform()->children())
      if (auto* image = child->gameObject()->GetComponent<engine::Image>()) lightEffect.emplace_back(image);
  // The order of this list is the cell index used everywhere else: for the table rows, the target
  // cell and the highlight.
  if (wheelCtrl->rewardList)
    wheelItems = wheelCtrl->rewardList->GetComponentsInChildren<Red3WheelItem>(true);
  if (wheelCtrl->closeBtn) wheelCtrl->closeBtn->onClick.AddListener([this] { TryClose(); });
  if (wheelCtrl->startBtn) wheelCtrl->startBtn->onClick.AddListener([this] { RequestResult(); });
}

void Red3DrawWheel::OnCreate() {
  Track(OpenEvent());
  if (!wheelCtrl) return;
  wheelCtrl->StartCoroutine(LightRoutine());
  const std::vector<const SingleDraw88Template*> rows = Rows();
  // Cells beyond the last table row get a null row but keep their index.
  for (size_t i = 0; i < wheelItems.size(); ++i) wheelItems[i]->Init(i < rows.size() ? rows[i] : nullptr, int(i));
  // Cell 0 matches the initial lastResult, so the first spin starts from the cell that is already
  // lit.
  Select(0);
  std::weak_ptr<WindowBase> self = weak_from_this();
  wheelCtrl->AddUpdateAction([self] {
    if (auto window = self.lock()) static_cast<Red3DrawWheel*>(window.get())->SpinStep(engine::Time::deltaTime());
  });
  RefreshTime(HubCount());
  countSubscription_ = GlobalRedPacketManager::countEvent().Subscribe({this, &Red3DrawWheel::RefreshTime});
  RefreshData();
}

void Red3DrawWheel::RefreshData() {
  if (!wheelCtrl) return;
  RefreshGoal();
  RefreshTime(HubCount());
  RefreshRemainCount();
}

engine::Routine Red3DrawWheel::LightRoutine() {
  while (true) {
    lightState = !lightState;
    Red2SetLamps(lightEffect, lightState, wheelCtrl->lightSprite, wheelCtrl->noLightSprite);
    co_await engine::WaitForSeconds(kLightInterval);
  }
}

void Red3DrawWheel::RefreshTime(CountData* count) {
  // The event also delivers countdowns of other types, and HubCount() may be null, so both are
  // filtered out here.
  if (!count || count->countType != OwnCount() || !wheelCtrl) return;
  if (wheelCtrl->remainTimeText) wheelCtrl->remainTimeText->SetText("活动剩余时间:" + count->countStr);
  if (count->isCountOver) framework::GameUIManager::GetInstance()->CloseUI(className());
}

void Red3DrawWheel::Select(int index) {
  for (size_t i = 0; i < wheelItems.size(); ++i) wheelItems[i]->SetChose(int(i) == index);
  // The previous cell is overwritten on each call, even when the highlight stays put, so both
  // pointers may name the same cell. An index out of range leaves no cell chosen.
  lastChoseWheelItem = currChoseWheelItem;
  currChoseWheelItem = index >= 0 && index < int(wheelItems.size()) ? wheelItems[size_t(index)] : nullptr;
}

void Red3DrawWheel::RequestResult() {
  if (IsUseOver()) {
    RedPacketGlobalConfig::ShowTips("今日次数已用尽");
    return;
  }
  // A later draw needs ten chances: 9 is refused, 10 passes. An account that has never drawn skips
  // this test, even with 0 chances.
  if (SurplusCount() <= 9 && TotalUseCount() != 0) {
    RedPacketGlobalConfig::ShowTips(TooFewText());
    return;
  }
  // Waiting for the reply, spinning and the pause before the results each block another draw.
  if (isRequest || isStart || isGetReward) return;
  Track(PlayEvent());
  isRequest = true;
  std::weak_ptr<bool> alive = alive_;
  std::weak_ptr<WindowBase> self = weak_from_this();
  // Captured by value because the reply may come when the window is gone and PlayType() can no
  // longer be called.
  const int playType = PlayType();
  auto request = std::make_shared<CGRed3Lottery>(playType);
  request->OnReply<GCRed3Lottery>([alive, self, playType](GCRed3Lottery& reply) {
    auto flag = alive.lock();
    auto window = self.lock();
    if (flag && *flag && window) {
      static_cast<Red3DrawWheel*>(window.get())->ReceiveLottery(reply);
      return;
    }
    // The wheel closed while the draw was on its way: the draw is stored and its prizes shown.
    if (reply.playType != playType) return;
    CopyCounts(reply);
    if (!FirstResultArea(reply)) return;
    CopyResult(reply);
    OpenResults(reply);
  });
  request->AddErrorAction([alive, self] {
    auto flag = alive.lock();
    if (auto window = self.lock(); flag && *flag && window) static_cast<Red3DrawWheel*>(window.get())->isRequest = false;
  });
  request->SendMessage(kTimeoutMs);
}

void Red3DrawWheel::ReceiveLottery(const GCRed3Lottery& reply) {
  // Replies of the slot machine share the class; only this wheel's count.
  if (reply.playType != PlayType()) return;
  gcRed3Lottery = reply;
  isRequest = false;
  // Only the counts are stored now; the balances wait for CopyResult, so the goal display does not
  // give away the prize during the spin.
  CopyCounts(reply);
  StartSpin(reply);
  RefreshRemainCount();
}

void Red3DrawWheel::StartSpin(const GCRed3Lottery& reply) {
  const std::optional<int> area = FirstResultArea(reply);
  // A reply without results starts no spin; isRequest is already cleared, so the start button
  // works again.
  if (!area || wheelItems.empty()) return;
  startId = lastResult;
  std::vector<int> areas;
  // A cell without a row gets a placeholder instead of being left out, which would shift the
  // indexes of the cells after it.
  for (Red3WheelItem* item : wheelItems) areas.push_back(item->hasRow ? item->row.areaId : INT_MIN);
  const int target = TargetCell(areas, *area, lastResult);
  lastResult = target;
  engine::Debug::Log("Red3DrawWheel target " + std::to_string(target));
  isStart = true;
  rotateTimer = 0;
  // Three full rounds are added to the target, not to the start. With 8 cells, start 6 and target
  // 2, endId is 26 and the highlight runs 20 steps; the sum stays above startId even when the
  // target lies before it.
  endId = target + 3 * int(wheelItems.size());
}

void Red3DrawWheel::SpinStep(float dt) {
  if (!isStart || wheelItems.empty()) return;
  rotateTimer += dt;
  bool ended = false;
  if (rotateTimer > maxRoateTime) {
    rotateTimer = maxRoateTime;
    ended = true;
    // The exact end is used instead of a computed position, so rounding cannot leave the highlight
    // one cell short.
    currId = float(endId);
  } else {
    currId = Position(startId, endId, rotateTimer);
  }
  const int n = int(wheelItems.size());
  // Full rounds drop out of the remainder: 26 % 8 lands on cell 2.
  const int index = int(std::floor(currId)) % n;
  // Kept before Select replaces it, so the tick sounds only when the cell changes, at most once a
  // frame however many cells were passed.
  Red3WheelItem* before = currChoseWheelItem;
  Select(index);
  if (before && before != currChoseWheelItem)
    RedPacketSoundManager::Instance().PlaySound(RedPacketSoundManager::wheelItem, 1);
  if (ended) FinishSpin();
}

void Red3DrawWheel::FinishSpin() {
  // Cleared before the pause, so that OnClose during the pause does not open the same prizes a
  // second time.
  isStart = false;
  if (!gcRed3Lottery) return;
  isGetReward = true;
  CopyResult(*gcRed3Lottery);
  RefreshGoal();
  std::weak_ptr<bool> alive = alive_;
  std::weak_ptr<WindowBase> self = weak_from_this();
  // The delayed call needs its own copy, since the member goes away with the window.
  GCRed3Lottery reply = *gcRed3Lottery;
  // The prizes open even when the wheel closes during the pause.
  RedPacketHubHooks::Instance().delayUnscaled(kResultPause, [alive, self, reply] {
    auto flag = alive.lock();
    if (auto window = self.lock(); flag && *flag && window) static_cast<Red3DrawWheel*>(window.get())->isGetReward = false;
    OpenResults(reply);
  });
}

void Red3DrawWheel::OpenResults(const GCRed3Lottery& reply) {
  RedPacketWindows::Current().Open("Red3GetTenRewardWindow", Red3GetTenRewardParams{reply, nullptr});
}

void Red3DrawWheel::TryClose() {
  // The pause after the spin does not hold the window open; only a pending request or a running
  // spin does, unless the subclass allows closing then.
  if (!ClosesWhileBusy() && (isRequest || isStart)) return;
  framework::GameUIManager::GetInstance()->CloseUI(className());
}

void Red3DrawWheel::OnClose() {
  *alive_ = false;
  if (countSubscription_) countSubscription_->Release();
  // Emptied so that the destructor does not release the subscription again.
  countSubscription_.reset();
  // Closed in the middle of a spin: the prizes are shown now.
  if (isStart && gcRed3Lottery) {
    isStart = false;
    CopyResult(*gcRed3Lottery);
    OpenResults(*gcRed3Lottery);
  }
  WindowBase::OnClose();
}

}  // namespace quvi::cashRedPacket
