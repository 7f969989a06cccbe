/*
 * Supplies the 100 wheel's side of the shared draw: its counts, table rows and limit come from the
 * account, the server tables and the hub. The base class calls these overrides while it checks,
 * spins and refreshes. Missing data gives 0, null or an empty list, so the window can still be
 * drawn.
 */
#include "redpacket/variants/Red3Get100Window.h"

#include <algorithm>
#include <cmath>

#include "ads/AdManager.h"
#include "framework/ui/WindowRegistry.h"
#include "redpacket/common/Red2TextFormat.h"
#include "redpacket/core/GCInitModel.h"
#include "redpacket/core/GCNewLogin.h"
#include "redpacket/core/GlobalRedPacketManager.h"
#include "redpacket/core/RedPacketGlobalConfig.h"
#include "redpacket/variants/Red3Get100WindowCtrl.h"

namespace quvi::cashRedPacket {

REGISTER_WINDOW(Red3Get100Window);

// With 12 chances, a maximum of 50 and 20 used today the text shows 12, 50 and 30.
std::string Red3Get100Window::CountTipsText(int surplus, int max, int usedToday) {
  return Red2TextFormat::Fill(
      "每观看一次广告可累计一次抽奖机会，已累计：<color=#E3CD43>{0}</color>次\n<color=#E3CD43>每日可抽取{1}次，今日剩余{2}次</color>",
      {std::to_string(surplus), std::to_string(max), std::to_string(max - usedToday)});
}

// Rounds down, so 99.9 stars show as 99/100 and the goal never appears reached too early.
std::string Red3Get100Window::ProgressText(double stars) {
  return std::to_string(int64_t(std::floor(stars))) + "/100";
}

int Red3Get100Window::DailyMax() {
  const GCInitModel& tables = GCInitModel::gcInitModel();
  return tables.constants ? tables.constants->GetMax100DrawCount() : 0;
}

// A native ad that is already showing is hidden before the wheel is set up.
void Red3Get100Window::OnLoadSuccess() {
  ads::AdManager& ads = ads::AdManager::Instance();
  if (ads.IsShowingNative()) ads.hideNative();
  Red3DrawWheel::OnLoadSuccess();
  ctrl = Ctrl<Red3Get100WindowCtrl>();
}

CountData* Red3Get100Window::HubCount() const {
  GlobalRedPacketManager* hub = GlobalRedPacketManager::Instance();
  return hub ? hub->red3100CountData.get() : nullptr;
}

bool Red3Get100Window::IsUseOver() const { return RedPacketGlobalConfig::Red3100WindowIsUseOver(); }

int Red3Get100Window::SurplusCount() const {
  std::shared_ptr<GCNewLogin> account = GCNewLogin::Current();
  return account ? account->singleBSurplusCount : 0;
}

int Red3Get100Window::TotalUseCount() const {
  std::shared_ptr<GCNewLogin> account = GCNewLogin::Current();
  return account ? account->totalUseSingleBCount : 0;
}

std::vector<const SingleDraw88Template*> Red3Get100Window::Rows() const {
  std::vector<const SingleDraw88Template*> rows;
  const auto& table = GCInitModel::gcInitModel().singleBDraw;
  // The loop variable must stay a reference: the pointers lead into the table itself, so they are
  // valid only while the table is unchanged.
  if (table)
    for (const auto& row : *table) rows.push_back(&row);
  return rows;
}

void Red3Get100Window::RefreshGoal() {
  if (!ctrl) return;
  std::shared_ptr<GCNewLogin> account = GCNewLogin::Current();
  const double stars = account ? account->singleBCurLuckyStar : 0;
  // The bar stops at full while the text does not: 130 stars give a fill of 1 and "130/100".
  if (ctrl->progressValue) ctrl->progressValue->SetFillAmount(float(std::clamp(stars / 100.0, 0.0, 1.0)));
  if (ctrl->progressText) ctrl->progressText->SetText(ProgressText(stars));
}

void Red3Get100Window::RefreshRemainCount() {
  if (!ctrl) return;
  std::shared_ptr<GCNewLogin> account = GCNewLogin::Current();
  const int surplus = SurplusCount();
  const bool first = TotalUseCount() == 0;
  if (ctrl->startBtnTips) ctrl->startBtnTips->SetText(first ? "立即抽奖" : "抽10次");
  // After the first draw the hand follows the same limits as RequestResult: hidden at 9 chances,
  // shown at 10 unless the day's draws are used up.
  if (ctrl->guideHand) ctrl->guideHand->SetActive(first || (!IsUseOver() && surplus > 9));
  if (ctrl->countTips)
    ctrl->countTips->SetText(CountTipsText(surplus, DailyMax(), account ? account->todayUsedSingleBCount : 0));
  RefreshGoal();
}

}  // namespace quvi::cashRedPacket
