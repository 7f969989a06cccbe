/*
 * Shows one task and lets the player claim it. Init copies the task and calls Refresh, which
 * rebuilds the row and lets the task state choose between claim button, hint button and claimed
 * mark. A claim goes out through Red2TaskRewardRouter, and HandleClaimReply then requests the task
 * list again and opens the reward display. That last step is static, so it does not need the row
 * to exist any more.
 */
#include "redpacket/common/Red2TaskItem.h"

#include <algorithm>

#include "framework/ui/GameUIManager.h"
#include "platform/core/Log.h"
#include "redpacket/common/Red2GetCashRewardWindowParams.h"
#include "redpacket/common/Red2TaskRewardRouter.h"
#include "redpacket/common/Red2TextFormat.h"
#include "redpacket/core/CGBase.h"
#include "redpacket/core/CGRed2GetTaskReward.h"
#include "redpacket/core/GCNewLogin.h"
#include "redpacket/core/GlobalRedPacketManager.h"
#include "redpacket/core/RedPacketGlobalConfig.h"
#include "redpacket/core/RedPacketProgress.h"
#include "redpacket/core/RedPacketUtils.h"

namespace quvi::cashRedPacket {

REGISTER_COMPONENT(Red2TaskItem);

namespace {

void Track(const std::string& name) {
  if (auto* hub = GlobalRedPacketManager::Instance()) hub->DataTracking(name);
}

// GameObject references are switched directly, other components through the object they sit on; an
// unbound reference is skipped.
template <class T>
void Show(const engine::Ref<T>& ref, bool on) {
  if (!ref) return;
  if constexpr (std::is_same_v<T, engine::GameObject>)
    ref->SetActive(on);
  else
    ref->gameObject()->SetActive(on);
}

}  // namespace

void Red2TaskItem::DescribeFields(engine::FieldTable<Red2TaskItem>& f) {
  using C = Red2TaskItem;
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

void Red2TaskItem::Init(const TaskTemplate& task, int type) {
  // The background is measured before Refresh, which multiplies the fill by this width; with the
  // initial width of 0 the bar would have no length.
  if (progressBg) {
    progressBgWidth = progressBg->sizeDelta().x;
    progressBgHeight = progressBg->sizeDelta().y;
  }
  taskTemplate = task;
  taskType = type;
  Refresh();
}

// A bonusNum of -1 stands for the fixed text in every strategy. Only "D" can hide the line: there
// a bonusNum of 0 gives an empty text and sets shown to false, while other strategies show
// whatever GetShowBonusNum returns. The shown pointer may be null.
std::string Red2TaskItem::RewardText(const TaskTemplate& task, const std::string& letter, bool* shown) {
  if (letter == "D") {
    if (shown) *shown = task.bonusNum == -1 || task.bonusNum > 0;
    if (task.bonusNum == -1) return "100万元";
    return task.bonusNum > 0 ? task.GetShowBonusNum() : std::string();
  }
  if (shown) *shown = true;
  return task.bonusNum == -1 ? "100万元" : task.GetShowBonusNum();
}

// Only target type 4 has a hint; the remaining count is filled into the ClockGoalTips part of the
// sentence.
std::string Red2TaskItem::HintText(const TaskTemplate& task) {
  if (task.targetType != 4) return "";
  const int left = RedPacketProgress::Remaining(task.finishNum, task.targetNum);
  return Red2TextFormat::Fill("还差" + RedPacketGlobalConfig::ClockGoalTips + "即可提现", {std::to_string(left)});
}

void Red2TaskItem::Refresh() {
  const TaskTemplate& t = taskTemplate;
  if (title) title->SetText(t.desc);
  // All three are hidden first, so the switch below leaves one visible for states 0, 1 and 2, and
  // none for any other state.
  Show(haveGetRewardImg, false);
  Show(getRewardBtn, false);
  Show(cantGetRewardBtn, false);
  Show(getCashChanceIcon, t.showWithDraw == 1);
  // A fill of 0.5 on a background 200 wide gives a bar 100 wide; the height stays that of the
  // background.
  if (progressValue)
    progressValue->SetSizeDelta(
        {RedPacketProgress::Fill(t.finishNum, t.targetNum) * progressBgWidth, progressBgHeight});
  if (progressText) progressText->SetText(std::to_string(t.finishNum) + "/" + std::to_string(t.targetNum));

  const std::string letter = CGBase::UserStrategy();
  bool shown = true;
  const std::string reward = RewardText(t, letter, &shown);
  if (letter == "D") {
    Show(RedRewardObj, shown);
    // The welfare amount depends on bonusNum2 alone, so a "D" row can show both rewards, one of
    // them or neither.
    const bool welfare = t.bonusNum2 > 0;
    Show(FuLiRewardObj, welfare);
    if (welfare && fuliRewardNum) fuliRewardNum->SetText(RedPacketUtils::GetMoneySHow(t.bonusNum2) + "点");
  } else {
    Show(FuLiRewardObj, false);
  }
  if (rewardText) rewardText->SetText(reward);
  if (rewardIcon) rewardIcon->SetSprite(t.isGoldReward() ? goldIcon : redIcon);

  switch (t.state) {
    case 2:
      Show(haveGetRewardImg, true);
      break;
    case 1:
      Show(getRewardBtn, true);
      if (getRewardBtn) {
        // Refresh may run many times on one row. Without the removal each run would add another
        // handler, and one press would fire them all.
        getRewardBtn->onClick.RemoveAllListeners();
        getRewardBtn->onClick.AddListener([this] { Claim(); });
      }
      break;
    case 0:
      Show(cantGetRewardBtn, true);
      if (cantGetRewardBtn) {
        cantGetRewardBtn->onClick.RemoveAllListeners();
        cantGetRewardBtn->onClick.AddListener([this] { Hint(); });
      }
      break;
    default:
      break;
  }
}

// The press is tracked even when the task has no hint and no tip appears.
void Red2TaskItem::Hint() {
  Track("GetTaskRewardTips");
  const std::string text = HintText(taskTemplate);
  if (!text.empty()) RedPacketGlobalConfig::ShowTips(text);
}

void Red2TaskItem::Claim() {
  // One claim at a time per row: a second press before the reply would ask
  // the server to pay the same task twice.
  if (!claiming_.TryBegin()) return;
  Track("GetTaskReward");
  // The type and the guard are copied into the callback, so it does not use the row, which may be
  // gone when the reply comes.
  const int type = taskType;
  InFlightGuard guard = claiming_;
  Red2TaskRewardRouter::Send(
      type, taskTemplate.excelId,
      [guard, type](GCRed2GetTaskReward& reply) mutable {
        guard.End();
        HandleClaimReply(reply, type);
      },
      claiming_.Clearer());
}

void Red2TaskItem::HandleClaimReply(GCRed2GetTaskReward& reply, int taskType) {
  reply.HandleResult();
  // A refused claim stops here: no list is requested and no reward is shown.
  if (!reply.result) return;
  auto* hub = GlobalRedPacketManager::Instance();
  // Type 1 is daily; any other value takes the achievement path, both for the list request and for
  // the origin of the reward.
  const bool daily = taskType == 1;
  const DoubleRewardType origin = daily ? DoubleRewardType::EveryDayTask : DoubleRewardType::Achieve;
  if (hub) {
    if (daily)
      hub->RequestEveryDayTaskInfo();
    else
      hub->RequestAchieveInfo();
  }
  // Copied out of the reply because closeAction runs later, when the reply may no longer exist.
  const int hadAdShow = reply.hadAdShow;
  std::function<void()> closeAction = [hadAdShow] {
    if (auto* h = GlobalRedPacketManager::Instance()) h->ShowAD(hadAdShow);
  };
  // Replies with exp store the welfare state and open the cash reward window, then return so the
  // reward is not shown a second time by the general call below.
  if (reply.exp > 0) {
    if (auto account = GCNewLogin::Current()) {
      // The level is written before SetWelfareExp, so whatever that call sets off already finds
      // the new level.
      account->welfareLevel = reply.welfareLevel;
      account->SetWelfareExp(reply.welfareExp, true);
    }
    auto params = std::make_shared<Red2GetCashRewardWindowParams>(reply.GetRewardNum(), reply.bonusType, reply.exp,
                                                                  origin, closeAction);
    framework::GameUIManager::GetInstance()->OpenUI("Red2GetCashRewardWindow", params);
    return;
  }
  GlobalRedPacketManager::ShowGetRedPacketReward(reply.GetRewardNum(), reply.bonusType, origin,
                                                 reply.nextMultipleRed, closeAction, false);
}

}  // namespace quvi::cashRedPacket
