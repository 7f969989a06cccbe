/*
 * Fills one task row from a copied task record and reacts to its buttons. Init stores the record
 * and the bar's full size, then Refresh draws texts, icons and the one control that fits the
 * task's state. That control leads to Hint or Claim. Claim either hands over to the request window
 * (strategy F) or sends a claim to the server, whose reply goes to the static HandleClaimReply.
 * That step reloads the task list and opens a reward view, without touching the row.
 */
#include "redpacket/variants/Red4SmallTaskItem.h"

#include <algorithm>

#include "framework/ui/GameUIManager.h"
#include "platform/core/Log.h"
#include "redpacket/common/Red2GetCashRewardWindowParams.h"
#include "redpacket/common/Red2TaskItem.h"
#include "redpacket/common/Red2TaskRewardRouter.h"
#include "redpacket/core/CGBase.h"
#include "redpacket/core/CGRed2GetTaskReward.h"
#include "redpacket/core/GCNewLogin.h"
#include "redpacket/core/GlobalRedPacketManager.h"
#include "redpacket/core/Red6RequestRedPacketParameter.h"
#include "redpacket/core/RedPacketGlobalConfig.h"
#include "redpacket/core/RedPacketProgress.h"
#include "redpacket/core/RedPacketUtils.h"
#include "redpacket/core/RedPacketWindows.h"
#include "redpacket/variants/Red4ViewUtils.h"

namespace quvi::cashRedPacket {

REGISTER_COMPONENT(Red4SmallTaskItem);

namespace {
using V = Red4ViewUtils;

void Track(const std::string& name) {
  if (auto* hub = GlobalRedPacketManager::Instance()) hub->DataTracking(name);
}
}  // namespace

void Red4SmallTaskItem::DescribeFields(engine::FieldTable<Red4SmallTaskItem>& f) {
  using C = Red4SmallTaskItem;
  f.Field("title", &C::title)
      .Field("progressBg", &C::progressBg)
      .Field("progressValue", &C::progressValue)
      .Field("progressText", &C::progressText)
      .Field("getRewardBtn", &C::getRewardBtn)
      .Field("cantGetRewardBtn", &C::cantGetRewardBtn)
      .Field("getCashChanceIcon", &C::getCashChanceIcon)
      .Field("haveGetRewardImg", &C::haveGetRewardImg)
      .Field("redIcon", &C::redIcon)
      .Field("goldIcon", &C::goldIcon)
      .Field("rewardIcon", &C::rewardIcon)
      .Field("RedRewardObj", &C::RedRewardObj)
      .Field("rewardText", &C::rewardText)
      .Field("FuLiRewardObj", &C::FuLiRewardObj)
      .Field("fuliRewardNum", &C::fuliRewardNum);
}

void Red4SmallTaskItem::Init(const TaskTemplate& task, int type) {
  if (progressBg) {
    // The background's size is the bar's full size, so it must be read before Refresh calls
    // SetProgress; until then both sizes are 0 and the bar would have no width.
    progressBgWidth = progressBg->sizeDelta().x;
    progressBgHeight = progressBg->sizeDelta().y;
  }
  taskTemplate = task;
  taskType = type;
  Refresh();
}

void Red4SmallTaskItem::SetProgress(float value) {
  // Clamping keeps the bar inside its background: with a width of 200, 0.25 gives 50 and 1.4 gives
  // 200, not 280.
  if (progressValue) progressValue->SetSizeDelta({std::clamp(value, 0.f, 1.f) * progressBgWidth, progressBgHeight});
}

std::string Red4SmallTaskItem::RewardText(const TaskTemplate& task, const std::string& letter, bool* shown) {
  // Strategy F shows a fixed label in place of an amount, so the task isn't consulted. Callers may
  // pass null for `shown` on this path.
  if (letter == "F") {
    if (shown) *shown = true;
    return "红包奖励";
  }
  return Red2TaskItem::RewardText(task, letter, shown);
}

void Red4SmallTaskItem::Refresh() {
  const TaskTemplate& t = taskTemplate;
  if (title) title->SetText(t.desc);
  // All three state controls are hidden first, so a row refreshed after a state change can't keep
  // the control of its former state.
  V::Show(haveGetRewardImg, false);
  V::Show(cantGetRewardBtn, false);
  V::Show(getRewardBtn, false);
  V::Show(getCashChanceIcon, t.showWithDraw == 1);
  SetProgress(RedPacketProgress::Fill(t.finishNum, t.targetNum));
  // The text carries the raw counts, for example "3/5"; only the bar is clamped.
  if (progressText) progressText->SetText(std::to_string(t.finishNum) + "/" + std::to_string(t.targetNum));

  const std::string letter = CGBase::UserStrategy();
  bool shown = true;
  const std::string reward = RewardText(t, letter, &shown);
  if (rewardText) rewardText->SetText(reward);
  if (letter == "D") {
    V::Show(RedRewardObj, shown);
    // Strategy D can show two rewards side by side. A bonusNum2 of 0 hides the second one and
    // leaves its old text unread; 30 shows it with the formatted amount.
    const bool welfare = t.bonusNum2 > 0;
    V::Show(FuLiRewardObj, welfare);
    if (welfare && fuliRewardNum) fuliRewardNum->SetText(RedPacketUtils::GetMoneySHow(t.bonusNum2) + "点");
  } else {
    V::Show(FuLiRewardObj, false);
  }
  if (rewardIcon) rewardIcon->SetSprite(t.isGoldReward() ? goldIcon : redIcon);

  // 2 is claimed, 1 can be claimed, 0 is not finished yet. With another value the row shows none
  // of the three controls.
  switch (t.state) {
    case 2:
      V::Show(haveGetRewardImg, true);
      break;
    case 1:
      V::Show(getRewardBtn, true);
      V::Bind(getRewardBtn, [this] { Claim(); });
      break;
    case 0:
      V::Show(cantGetRewardBtn, true);
      V::Bind(cantGetRewardBtn, [this] { Hint(); });
      break;
    default:
      break;
  }
}

void Red4SmallTaskItem::Hint() {
  Track("GetTaskRewardTips");
  const std::string text = Red2TaskItem::HintText(taskTemplate);
  if (!text.empty()) RedPacketGlobalConfig::ShowTips(text);
}

void Red4SmallTaskItem::Claim() {
  Track("GetTaskReward");
  if (CGBase::UserStrategy() == "F") {
    // Type 1 is a daily task; every other type is treated as an achievement.
    const Red6DividentType kind = taskType == 1 ? Red6DividentType::Task : Red6DividentType::Achieve;
    RedPacketWindows::Current().Open(
        "Red6RequestRedPacketWindow",
        Red6RequestRedPacketParameter{kind, taskTemplate.excelId,
                                      [] { RedPacketWindows::Current().Open("Red4SmallTaskWindow", std::any()); }});
    // The callback passed above captures nothing, so it can reopen this window, with new rows,
    // after the present row has gone.
    RedPacketWindows::Current().Close("Red4SmallTaskWindow");
    return;
  }
  // One claim at a time per row: a second press before the reply would ask
  // the server to pay the same task twice.
  if (!claiming_.TryBegin()) return;
  const int type = taskType;
  // The reply handler holds copies of the guard and the type instead of `this`, because the window
  // may close and destroy the row before the reply comes.
  InFlightGuard guard = claiming_;
  Red2TaskRewardRouter::Send(
      type, taskTemplate.excelId,
      [guard, type](GCRed2GetTaskReward& reply) mutable {
        guard.End();
        HandleClaimReply(reply, type);
      },
      claiming_.Clearer());
}

void Red4SmallTaskItem::HandleClaimReply(GCRed2GetTaskReward& reply, int taskType) {
  // HandleResult runs before `result` is read; a failed claim stops here, with no reload and no
  // reward view.
  reply.HandleResult();
  if (!reply.result) return;
  auto* hub = GlobalRedPacketManager::Instance();
  const bool daily = taskType == 1;
  const DoubleRewardType origin = daily ? DoubleRewardType::EveryDayTask : DoubleRewardType::Achieve;
  if (hub) {
    // Only the list the task belongs to is requested again; its arrival lets an open task window
    // rebuild its rows.
    if (daily)
      hub->RequestEveryDayTaskInfo();
    else
      hub->RequestAchieveInfo();
  }
  // Copied out because the close action can run long after the reply reference has ended.
  const int hadAdShow = reply.hadAdShow;
  std::function<void()> closeAction = [hadAdShow] {
    if (auto* h = GlobalRedPacketManager::Instance()) h->ShowAD(hadAdShow);
  };
  // A claim that brought welfare experience gets the window that shows both rewards; one with exp
  // 0 falls through to the common reward view.
  if (reply.exp > 0) {
    // Without a current account only the level and experience update is skipped; the reward window
    // still opens.
    if (auto account = GCNewLogin::Current()) {
      account->welfareLevel = reply.welfareLevel;
      account->SetWelfareExp(reply.welfareExp, true);
    }
    framework::GameUIManager::GetInstance()->OpenUI(
        "Red4SmallGetRewardWindow", std::make_shared<Red2GetCashRewardWindowParams>(
                                        reply.GetRewardNum(), reply.bonusType, reply.exp, origin, closeAction));
    return;
  }
  GlobalRedPacketManager::ShowGetRedPacketReward(reply.GetRewardNum(), reply.bonusType, origin, reply.nextMultipleRed,
                                                 closeAction, false);
}

}  // namespace quvi::cashRedPacket
