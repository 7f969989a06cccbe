/*
 * Shows the clock-in days, today's packet progress and a list of rewards. OnLoadSuccess wires the
 * close button and hides the row template; RefreshData then rebuilds the whole list by copying
 * that template once per table row and handing each copy its index.
 */
#include "redpacket/variants/Red6DakaWindow.h"

#include "framework/ui/GameUIManager.h"
#include "framework/ui/WindowRegistry.h"
#include "platform/assets/Instantiate.h"
#include "redpacket/common/Red2TextFormat.h"
#include "redpacket/core/GCInitModel.h"
#include "redpacket/core/GCNewLogin.h"
#include "redpacket/variants/Red6DakaItem.h"
#include "redpacket/variants/Red6DakaWindowCtrl.h"

namespace quvi::cashRedPacket {

REGISTER_WINDOW(Red6DakaWindow);

std::string Red6DakaWindow::ProgressText(int todayRedCount, int perClockNeedPass) {
  // With 5 needed, 3 packets read "3/5", while 5 or more give the finished text; a need of 0
  // counts as finished too.
  if (todayRedCount < perClockNeedPass)
    return Red2TextFormat::Fill("领取红包{0}/{1}次", {std::to_string(todayRedCount), std::to_string(perClockNeedPass)});
  return "今日已完成,请明日再来";
}

void Red6DakaWindow::OnLoadSuccess() {
  WindowBase::OnLoadSuccess();
  ctrl = Ctrl<Red6DakaWindowCtrl>();
  if (ctrl && ctrl->closeBtn)
    ctrl->closeBtn->onClick.AddListener([] { framework::GameUIManager::GetInstance()->CloseUI<Red6DakaWindow>(); });
  if (ctrl && ctrl->dakaItemTemplate) ctrl->dakaItemTemplate->SetActive(false);
}

void Red6DakaWindow::RefreshData() {
  if (!ctrl) return;
  std::shared_ptr<GCNewLogin> account = GCNewLogin::Current();
  if (ctrl->dayNum) ctrl->dayNum->SetText(std::to_string(account ? account->cumulateClockInCount : 0));
  if (ctrl->progress)
    ctrl->progress->SetText(account ? ProgressText(account->todayRedCount, account->perClockNeedPass) : ProgressText(0, 0));
  // Old rows are destroyed first, or each refresh would add another set to the layout. This comes
  // before the table check, so a missing table leaves an empty list.
  for (auto& row : rows)
    if (row) engine::Destroy(row.get());
  rows.clear();
  const GCInitModel& tables = GCInitModel::gcInitModel();
  if (!tables.clockInPage || !ctrl->dakaItemTemplate || !ctrl->itemLayout) return;
  for (size_t i = 0; i < tables.clockInPage->size(); ++i) {
    engine::Ref<engine::GameObject> row = engine::Instantiate(ctrl->dakaItemTemplate.get(), ctrl->itemLayout.get());
    if (!row) continue;
    // The template was switched off on load, so its copy has to be switched on.
    row->SetActive(true);
    row->transform()->SetLocalScale(1);
    // Takes the table index rather than the position in rows, which can differ when a copy failed
    // and was skipped.
    if (auto* item = row->GetComponent<Red6DakaItem>()) item->Init(int(i));
    rows.push_back(row);
  }
}

}  // namespace quvi::cashRedPacket
