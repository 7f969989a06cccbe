/*
 * Shows the balance, today's clock-in progress and the list of goal days. OnLoadSuccess wires the
 * buttons and subscribes to balance changes; RefreshData fills the texts and the list from the
 * current account. Rows of the list are kept between refreshes and bound again, and the list is
 * scrolled toward today's row. OnClose takes back the listeners and the ad.
 */
#include "redpacket/common/Red2WalletWindow.h"

#include <algorithm>
#include <memory>

#include "framework/ui/GameUIManager.h"
#include "framework/ui/WindowRegistry.h"
#include "platform/assets/Instantiate.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/LayoutRebuilder.h"
#include "redpacket/common/Red2NativeAdSlot.h"
#include "redpacket/common/Red2ProgressFill.h"
#include "redpacket/common/Red2TextFormat.h"
#include "redpacket/common/Red2WalletGoalItem.h"
#include "redpacket/common/Red2WalletWindowCtrl.h"
#include "redpacket/core/GCNewLogin.h"
#include "redpacket/core/GlobalRedPacketManager.h"
#include "redpacket/core/RedPacketGlobalConfig.h"
#include "redpacket/core/RedPacketProgress.h"
#include "redpacket/core/RedPacketWindows.h"

namespace quvi::cashRedPacket {

REGISTER_WINDOW(Red2WalletWindow);

namespace {

constexpr float kRowLength = 120;
constexpr const char* kRowAsset = "Prefabs/Red2WalletGoalListItem";
constexpr int kJumpFrames = 3;

void Track(const std::string& name) {
  // Without a hub the event is dropped.
  if (auto* hub = GlobalRedPacketManager::Instance()) hub->DataTracking(name);
}

}  // namespace

void Red2WalletWindow::OnLoadSuccess() {
  WindowBase::OnLoadSuccess();
  Track("OpenWalletWindow");
  ctrl = Ctrl<Red2WalletWindowCtrl>();
  if (!ctrl) return;
  if (ctrl->backBtn)
    ctrl->backBtn->onClick.AddListener([] {
      // Tracked before the window closes; the listener captures nothing, so it doesn't depend on
      // the window it closes.
      Track("WalletCloseBtnClick");
      framework::GameUIManager::GetInstance()->CloseUI<Red2WalletWindow>();
    });
  if (ctrl->cashBtn)
    ctrl->cashBtn->onClick.AddListener([] {
      Track("WalletCashBtn");
      framework::GameUIManager::GetInstance()->CloseUI<Red2WalletWindow>();
      // The wallet is told to close first, so the withdrawal window takes its place instead of
      // being opened over it.
      RedPacketWindows::Current().Open("Red2WithdrawWindow", std::any());
    });
  // Released with the layout, or earlier when the window closes.
  ctrl->AutoRelease(GCNewLogin::currMoneyChange().Subscribe({this, &Red2WalletWindow::RefreshMoney}));
  Red2NativeAdSlot::Show(ctrl->adRect.get(), "GetWalletWindow");
}

void Red2WalletWindow::RefreshData() {
  RefreshClockTips();
  RefreshMoney();
}

void Red2WalletWindow::OnClose() {
  // Listeners and the ad are withdrawn before the base class closes the window.
  if (ctrl) ctrl->RemoveAllListener();
  Red2NativeAdSlot::Hide();
  WindowBase::OnClose();
}

std::string Red2WalletWindow::BalanceText(const GCNewLogin& account) {
  return "<size=66>￥</size>" + account.GetCurrentMoney();
}

std::string Red2WalletWindow::ClockTipsText(const GCNewLogin& account) {
  return std::string(account.hadClock ? "今日已打卡,您已连续打卡<color=#FF0000>"
                                      : "今日未打卡,您已连续打卡<color=#FF0000>") +
         std::to_string(account.cumulateClock) + "</color>天";
}

std::string Red2WalletWindow::ClockProgressText(const GCNewLogin& account) {
  const std::string need = std::to_string(account.perClockNeedPass);
  // The goal is passed twice, for {1} and {2}; {0} is today's count.
  return Red2TextFormat::Fill(RedPacketGlobalConfig::ClockProgressTips,
                              {std::to_string(account.GetTodayClockCount()), need, need});
}

// With 10 days clocked the list starts at index 4, the fifth day; with 6 or fewer it starts at 0.
int Red2WalletWindow::FirstShownRow(int cumulateClock) { return std::max(0, cumulateClock - 6); }

void Red2WalletWindow::RefreshMoney() {
  auto account = GCNewLogin::Current();
  if (!ctrl || !ctrl->balanceText) return;
  // A missing account shows as zero, so no earlier balance stays on screen.
  if (!account) {
    ctrl->balanceText->SetText("<size=66>￥</size>0.00");
    return;
  }
  ctrl->balanceText->SetText(BalanceText(*account));
}

void Red2WalletWindow::RefreshClockTips() {
  if (!ctrl) return;
  auto account = GCNewLogin::Current();
  if (!account) {
    engine::Debug::LogWarning("[RedPacket] wallet opened without an account; clock-in shown empty");
    // An empty account stands in, so the texts and the list below need no null checks.
    account = std::make_shared<GCNewLogin>();
  }
  if (ctrl->clockTips) ctrl->clockTips->SetText(ClockTipsText(*account));
  if (ctrl->clockProgressTips) ctrl->clockProgressTips->SetText(ClockProgressText(*account));
  BuildGoalList(*account, RedPacketGlobalConfig::redPacketConfig().maxSignDay);
  if (ctrl->clockTipsProgressValue)
    Red2ProgressFill::Set(ctrl->clockTipsProgressValue.get(),
                          RedPacketProgress::Fill(account->GetTodayClockCount(), account->perClockNeedPass));
}

void Red2WalletWindow::BuildGoalList(const GCNewLogin& account, int days) {
  if (!ctrl->goalList) return;
  // A negative day count becomes 0, which hides the rows, and a large one builds at most 366.
  days = std::clamp(days, 0, 366);
  // Rows are kept and re-bound; only missing ones are built.
  while (int(rows.size()) < days) {
    engine::Ref<engine::GameObject> row = engine::Instantiate(kRowAsset, ctrl->goalList.get());
    auto* item = row ? row->GetComponent<Red2WalletGoalItem>() : nullptr;
    if (!item) {
      engine::Debug::LogError(std::string("[RedPacket] wallet goal row ") + kRowAsset + " did not load; list cut short");
      if (row) engine::Destroy(row.get());
      // Rows built so far stay in use, and the next refresh tries again for the rest.
      break;
    }
    rows.emplace_back(item);
  }
  for (size_t i = 0; i < rows.size(); ++i) {
    if (!rows[i]) continue;
    // If 30 rows exist and 7 are needed, indexes 7 to 29 are hidden and marked as pooled, not
    // destroyed.
    const bool used = int(i) < days;
    rows[i]->isInPool = !used;
    rows[i]->gameObject()->SetActive(used);
    if (used) rows[i]->BlindUI(int(i), account);
  }
  // Jump so the row a few days before today leads the list.
  const float x = -kRowLength * float(FirstShownRow(account.cumulateClock));
  // With 10 days clocked x is -120 * 4 = -480; y is left as it was.
  ctrl->goalList->SetAnchoredPosition({x, ctrl->goalList->anchoredPosition().y});
  // The list clamps its content on the first frames of the open animation,
  // while the window is still scaled to nothing; the jump is applied again
  // for those frames. The action holds only the list, which it outlives never.
  auto framesLeft = std::make_shared<int>(kJumpFrames);
  engine::Ref<engine::RectTransform> list = ctrl->goalList;
  ctrl->AddUpdateAction([list, x, framesLeft] {
    // Once the three frames are used up the action returns at once and leaves the player's own
    // scrolling alone. The counter is shared, so copies of the action count down together.
    if (*framesLeft <= 0 || !list) return;
    --*framesLeft;
    list->SetAnchoredPosition({x, list->anchoredPosition().y});
  });
}

}  // namespace quvi::cashRedPacket
