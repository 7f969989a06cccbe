/*
 * Runs the welfare window: it draws the level bar and tier rows from the current account and sends
 * an ad count for either of its two buttons. Loading binds the buttons, copies the row template
 * and subscribes to point, countdown and coin-flight events, which then drive the redraws. Both
 * buttons send through SendCount, with isSendMsg marking a count that awaits its reply, and
 * ReceiveCount stores the new limits. Callbacks that may outlive the window test alive_, which
 * OnClose clears. Points in flight are written to the account on landing, or by OnClose if the
 * window goes first.
 */
#include "redpacket/variants/Red4FuLiWindow.h"

#include <algorithm>

#include "ads/AdManager.h"
#include "framework/ui/GameUIManager.h"
#include "framework/ui/WindowRegistry.h"
#include "platform/assets/Instantiate.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tween/TweenShortcuts.h"
#include "redpacket/common/Red2TextFormat.h"
#include "redpacket/core/CGADCount.h"
#include "redpacket/core/CountData.h"
#include "redpacket/core/GCInitModel.h"
#include "redpacket/core/GCNewLogin.h"
#include "redpacket/core/GlobalRedPacketManager.h"
#include "redpacket/core/Red2RedPoint.h"
#include "redpacket/core/RedPacketGlobalConfig.h"
#include "redpacket/core/RedPacketRedMoveManager.h"
#include "redpacket/core/RedPacketWindows.h"
#include "redpacket/variants/Red4FuLiItem.h"
#include "redpacket/variants/Red4FuLiWindowCtrl.h"
#include "redpacket/variants/Red4FuliRewardParams.h"
#include "redpacket/variants/Red4ViewUtils.h"

namespace quvi::cashRedPacket {

REGISTER_WINDOW(Red4FuLiWindow);

namespace {
// Ad types sent with a count; ReceiveCount matches them against the reply to choose which button's
// limits to update.
constexpr int kGetOneType = 3;
constexpr int kWatchType = 5;

const CountData* CanMultiCountdown() {
  auto* hub = GlobalRedPacketManager::Instance();
  return hub ? hub->Red4CanMultipleWelfareTimeData.get() : nullptr;
}
const CountData* NoMultiCountdown() {
  auto* hub = GlobalRedPacketManager::Instance();
  return hub ? hub->Red4NoMultipleWelfareTimeData.get() : nullptr;
}
// A missing countdown counts as finished, so without a hub the buttons are held back only by their
// daily counts.
bool Running(const CountData* countdown) { return countdown && !countdown->isCountOver; }
}  // namespace

Red4FuLiWindow::Bar Red4FuLiWindow::BarOf(int welfareLevel, int welfareExp) {
  Bar bar;
  const auto& rows = GCInitModel::gcInitModel().welfareLevelInfo;
  if (rows && !rows->empty()) {
    // A level outside the table reads the nearest row.
    const int index = std::clamp(welfareLevel - 1, 0, static_cast<int>(rows->size()) - 1);
    // Level 1 reads index 0. With ten rows, level 12 is clamped to index 9 and level 0 to index 0.
    bar.need = (*rows)[index].nextLevelExp;
  }
  bar.text = std::to_string(welfareExp) + "/" + std::to_string(bar.need);
  // A need of 0, as with an empty table, shows a full bar and avoids the division. With 30 points
  // of 120 the fill is 0.25 and the second description says 90 are still needed; points beyond the
  // need stop at 1 and 0.
  bar.fill = bar.need > 0 ? std::clamp(float(welfareExp) / float(bar.need), 0.f, 1.f) : 1.f;
  bar.desc1 = "收集" + std::to_string(bar.need);
  bar.desc2 = "即可升级,还差" + std::to_string(std::max(0, bar.need - welfareExp));
  return bar;
}

std::string Red4FuLiWindow::RemainText(int count, const CountData* countdown) {
  // With no presses left the countdown is ignored, since waiting would not bring one back; the
  // text then shows 0 remaining.
  if (count > 0 && Running(countdown)) return countdown->countStr;
  return Red2TextFormat::Fill("今日剩余{0}次", {std::to_string(count)});
}

void Red4FuLiWindow::OnLoadSuccess() {
  WindowBase::OnLoadSuccess();
  ads::AdManager& ads = ads::AdManager::Instance();
  if (ads.IsShowingNative()) ads.hideNative();
  if (auto* hub = GlobalRedPacketManager::Instance()) hub->DataTracking("OpenRed4FuLiWindow");
  ctrl = Ctrl<Red4FuLiWindowCtrl>();
  if (!ctrl) return;
  Red4ViewUtils::Bind(ctrl->getOneBtn, [this] { GetOne(); });
  Red4ViewUtils::Bind(ctrl->watchAdBtn, [this] { WatchAd(); });
  Red4ViewUtils::Bind(ctrl->closeBtn, [] { framework::GameUIManager::GetInstance()->CloseUI<Red4FuLiWindow>(); });
  if (ctrl->fuLiListItemClone) {
    ctrl->fuLiListItemClone->SetActive(false);
    engine::RectTransform* parent = ctrl->fuLiListItemClone->transform()->parent();
    const int count = GCInitModel::gcInitModel().GeWelfareLevelInfoHaveRewardCount();
    for (int i = 0; i < count; ++i) {
      engine::Ref<engine::GameObject> row = engine::Instantiate(ctrl->fuLiListItemClone.get(), parent);
      auto* item = row ? row->GetComponent<Red4FuLiItem>() : nullptr;
      if (!item) {
        engine::Debug::LogError("[RedPacket] welfare tier row template did not copy; list cut short");
        if (row) engine::Destroy(row.get());
        // A shorter list still works, because RefreshData hands rows only to the items that exist.
        break;
      }
      row->SetActive(true);
      red4FuLiItems.emplace_back(item);
    }
  }
  // A point change redraws the whole window, while a countdown event touches only the two
  // remaining texts.
  ctrl->AutoRelease(GCNewLogin::WelfareExpChange().Subscribe([this] { RefreshData(); }));
  ctrl->AutoRelease(GlobalRedPacketManager::countEvent().Subscribe({this, &Red4FuLiWindow::OnCount}));
  ctrl->AutoRelease(GCNewLogin::WelfareExpMoveChange().Subscribe({this, &Red4FuLiWindow::OnWelfareMove}));
  // Decided once, at loading: the button pulses endlessly between its own size and 1.1 if the red
  // point count is positive at that moment.
  if (Red2RedPoint::GetRedPointTypeNum(Red2RedPointType::Red4TenSign) > 0 && ctrl->watchAdBtn)
    engine::DOScale(ctrl->watchAdBtn->transform(), 1.1f, 1.2f)
        ->SetEase(engine::Ease::Linear)
        ->SetLoops(-1, engine::LoopType::Yoyo);
}

void Red4FuLiWindow::RefreshData() {
  auto account = GCNewLogin::Current();
  if (!ctrl || !account) return;
  const Bar bar = BarOf(account->welfareLevel, account->welfareExp);
  if (ctrl->topPlayerLevel) ctrl->topPlayerLevel->SetText(std::to_string(account->welfareLevel));
  if (ctrl->topProgressText) ctrl->topProgressText->SetText(bar.text);
  if (ctrl->topProgressValue) ctrl->topProgressValue->SetFillAmount(bar.fill);
  if (ctrl->topProgressDesc1) ctrl->topProgressDesc1->SetText(bar.desc1);
  if (ctrl->topProgressDesc2) ctrl->topProgressDesc2->SetText(bar.desc2);
  RefreshRemainTexts();
  // Only levels with a bonusNum other than -1 take an item, in table order. For bonusNum values
  // -1, 3, -1, 7 the second and fourth levels go to items 0 and 1.
  size_t next = 0;
  if (const auto& rows = GCInitModel::gcInitModel().welfareLevelInfo)
    for (const DWelfareLevelTemplate& row : *rows)
      if (row.bonusNum != -1 && next < red4FuLiItems.size())
        if (auto& item = red4FuLiItems[next++]) item->Init(row);
}

void Red4FuLiWindow::RefreshRemainTexts() {
  auto account = GCNewLogin::Current();
  if (!ctrl || !account) return;
  if (ctrl->getOneRemainText)
    ctrl->getOneRemainText->SetText(RemainText(account->surplusCanMultipleWelfareAdCount, CanMultiCountdown()));
  if (ctrl->watchAdRemainText)
    ctrl->watchAdRemainText->SetText(RemainText(account->surplusNoMultipleWelfareAdCount, NoMultiCountdown()));
}

void Red4FuLiWindow::OnCount(CountData* const& data) {
  // The event also carries countdowns of other kinds, which this window ignores.
  if (data && (data->countType == CountType::Red4CanMultiWelfare || data->countType == CountType::Red4NoMultiWelfare))
    RefreshRemainTexts();
}

void Red4FuLiWindow::GetOne() {
  auto account = GCNewLogin::Current();
  if (!account) return;
  if (account->surplusCanMultipleWelfareAdCount <= 0) {
    RedPacketGlobalConfig::ShowTips("今日次数已用尽");
    return;
  }
  if (Running(CanMultiCountdown())) {
    RedPacketGlobalConfig::ShowTips("请等待倒计时结束后再试");
    return;
  }
  // The flag is shared by both buttons, so a press is silently dropped while the count of either
  // one awaits its reply.
  if (isSendMsg) return;
  // No video is shown on this path, so the price is 0.
  SendCount(0, kGetOneType);
}

void Red4FuLiWindow::WatchAd() {
  auto account = GCNewLogin::Current();
  if (!account) return;
  if (account->surplusNoMultipleWelfareAdCount <= 0) {
    RedPacketGlobalConfig::ShowTips("今日次数已用尽");
    return;
  }
  if (Running(NoMultiCountdown())) {
    RedPacketGlobalConfig::ShowTips("请等待倒计时结束后再试");
    return;
  }
  ads::AdManager& ads = ads::AdManager::Instance();
  if (!ads.canShowRewardAd(true)) {
    RedPacketGlobalConfig::ShowTips("视频还没准备好,请稍后重试");
    return;
  }
  // The window can close while the video plays. The listener therefore holds a weak flag and
  // returns before touching this if the flag is gone or false.
  std::weak_ptr<bool> alive = alive_;
  auto listener = std::make_shared<ads::AdShowListener>();
  listener->onCloseListener = [this, alive](const std::string&, const ads::AdInfo* ad) {
    auto flag = alive.lock();
    if (!flag || !*flag) return;
    if (!isSendMsg) SendCount(ad ? ad->price : 0.0, kWatchType);
  };
  ads.ShowRewardBasedVideoWithKey(listener, "Red4FuliWatchClick");
}

// Sets isSendMsg until the reply or the error action clears it. Both callbacks test the alive flag
// first, so an answer after the close changes nothing in this window.
void Red4FuLiWindow::SendCount(double price, int adType) {
  isSendMsg = true;
  std::weak_ptr<bool> alive = alive_;
  auto request = std::make_shared<CGADCount>(price, true, adType);
  request->endAction = [this, alive](GCADCount& reply) {
    auto flag = alive.lock();
    if (flag && *flag) ReceiveCount(reply);
  };
  // A failed count frees the buttons again (the transport shows its tip).
  request->AddErrorAction([this, alive] {
    auto flag = alive.lock();
    if (flag && *flag) isSendMsg = false;
  });
  CGADCount::Last = request;
  request->OnReply<GCADCount>(&CGADCount::ReceiveMsg);
  request->SendMessage(5000);
}

void Red4FuLiWindow::ReceiveCount(GCADCount& reply) {
  isSendMsg = false;
  auto account = GCNewLogin::Current();
  auto* hub = GlobalRedPacketManager::Instance();
  if (reply.adType == kGetOneType) {
    // The offer to double opens only when the reply has points to add; otherwise just the limits
    // change.
    if (reply.multipleExp > 0)
      RedPacketWindows::Current().Open("Red4FuliRewardWindow", Red4FuliRewardParams(reply.exp, reply.multipleExp));
    if (account) {
      // The account takes the new limits before the final RefreshRemainTexts, which reads the
      // counts from there.
      account->surplusCanMultipleWelfareAdCount = reply.surplusCanMultipleWelfareAdCount;
      account->surplusCanMultipleWelfareTime = reply.surplusCanMultipleWelfareTime;
    }
    if (hub) hub->InitRed4CanMultipleWelfareTimeData();
  } else if (reply.adType == kWatchType) {
    if (account) {
      account->surplusNoMultipleWelfareAdCount = reply.surplusNoMultipleWelfareAdCount;
      account->surplusNoMultipleWelfareTime = reply.surplusNoMultipleWelfareTime;
    }
    if (hub) hub->InitRed4NoMultipleWelfareTimeData();
  }
  RefreshRemainTexts();
}

void Red4FuLiWindow::OnWelfareMove(const int& value) {
  moveManagerState = 1;
  // Kept so that OnClose can store these points if the window closes before the coins land.
  endExpValue = value;
  RedPacketRedMoveManager* coins = RedPacketRedMoveManager::Instance();
  if (!coins || !ctrl || !ctrl->topProgressText) {
    // Without a coin manager or a target text there is no flight to wait for, so the points are
    // stored at once.
    moveManagerState = 2;
    if (auto account = GCNewLogin::Current()) account->SetWelfareExp(value, true);
    return;
  }
  std::weak_ptr<bool> alive = alive_;
  coins->Move(coins->GetStartPos(), ctrl->topProgressText->transform(), [this, alive, value] {
    auto flag = alive.lock();
    if (!flag || !*flag) return;  // the close already stored the points
    moveManagerState = 2;
    if (auto account = GCNewLogin::Current()) account->SetWelfareExp(value, true);
  }, RedPacketMoveType::FuLi);
}

// Clears the alive flag first, so a landing, reply or video close that comes later returns early.
// In state 1 the landing has not stored its points, so they are stored here; in state 2 they
// already are, and storing is skipped.
void Red4FuLiWindow::OnClose() {
  *alive_ = false;
  if (ctrl) ctrl->RemoveAllListener();
  if (moveManagerState == 1)
    if (auto account = GCNewLogin::Current()) account->SetWelfareExp(endExpValue, true);
  moveManagerState = 0;
  WindowBase::OnClose();
}

}  // namespace quvi::cashRedPacket
