/*
 * Runs a two-tab task window whose rows are clones of one template. Loading wires the buttons,
 * subscribes to list updates, shows the achievements tab and then requests both lists from the
 * hub. Rows come from the static lists in GCRed2Task, so a tab can be drawn at once from what is
 * already there and again when an update arrives. Both paths end in Rebuild, which throws away the
 * tab's old rows and makes new ones.
 */
#include "redpacket/variants/Red4SmallTaskWindow.h"

#include "ads/AdManager.h"
#include "framework/ui/GameUIManager.h"
#include "framework/ui/WindowRegistry.h"
#include "platform/assets/Instantiate.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "redpacket/common/Red2TaskWindow.h"
#include "redpacket/core/CGRed2Task.h"
#include "redpacket/core/GlobalRedPacketManager.h"
#include "redpacket/core/RedPacketGlobalConfig.h"
#include "redpacket/variants/Red4SmallTaskItem.h"
#include "redpacket/variants/Red4SmallTaskWindowCtrl.h"

namespace quvi::cashRedPacket {

REGISTER_WINDOW(Red4SmallTaskWindow);

namespace {
// The float divisor matters: 179 / 255.f is about 0.70, while integer division would give 0.
const engine::Color kShownTitle(179 / 255.f, 77 / 255.f, 26 / 255.f, 1);
}

void Red4SmallTaskWindow::OnLoadSuccess() {
  WindowBase::OnLoadSuccess();
  ads::AdManager& ads = ads::AdManager::Instance();
  // A native ad that is still showing is taken down before the window is set up.
  if (ads.IsShowingNative()) ads.hideNative();
  ctrl = Ctrl<Red4SmallTaskWindowCtrl>();
  if (!ctrl) return;
  // The template stays hidden and serves only as the source for clones.
  if (ctrl->beCloneRed2TaskItem) ctrl->beCloneRed2TaskItem->SetActive(false);
  if (ctrl->task1Title) ctrl->task1Title->SetText(RedPacketGlobalConfig::taskWindowTitle1);
  if (ctrl->task2Title) ctrl->task2Title->SetText(RedPacketGlobalConfig::taskWindowTitle2);
  if (ctrl->closeBtn)
    ctrl->closeBtn->onClick.AddListener(
        [] { framework::GameUIManager::GetInstance()->CloseUI<Red4SmallTaskWindow>(); });
  if (ctrl->task1Btn)
    ctrl->task1Btn->onClick.AddListener([this] {
      // A press on the tab that is already open does nothing, which spares a needless rebuild.
      if (isEveryTaskPlaneOpen) ShowTab(false);
    });
  if (ctrl->task2Btn)
    ctrl->task2Btn->onClick.AddListener([this] {
      if (!isEveryTaskPlaneOpen) ShowTab(true);
    });
  // Released with the controller's listeners when the window closes.
  ctrl->AutoRelease(
      GlobalRedPacketManager::TaskTemplateRefresh().Subscribe({this, &Red4SmallTaskWindow::OnTemplateRefresh}));
  // The subscription is already in place here and the requests come last, so no reply can arrive
  // unheard.
  ShowTab(false);
  if (auto* hub = GlobalRedPacketManager::Instance()) {
    hub->RequestAchieveInfo();
    hub->RequestEveryDayTaskInfo();
  }
}

void Red4SmallTaskWindow::OnClose() {
  // The subscription holds a plain pointer to this window, so it has to go before the window does.
  if (ctrl) ctrl->RemoveAllListener();
  WindowBase::OnClose();
}

void Red4SmallTaskWindow::ShowTab(bool everyDay) {
  // Set before the controller check, so the flag follows the last requested tab even without a
  // view.
  isEveryTaskPlaneOpen = everyDay;
  if (!ctrl) return;
  if (ctrl->task1Plane) ctrl->task1Plane->SetActive(!everyDay);
  if (ctrl->task2Plane) ctrl->task2Plane->SetActive(everyDay);
  auto style = [this](engine::Button* button, engine::Text* title, bool shown) {
    if (button)
      if (auto* image = button->gameObject()->GetComponent<engine::Image>())
        image->SetSprite(shown ? ctrl->titleButtonChoseImg : ctrl->titleButtonNoChoseImg);
    if (title) title->SetColor(shown ? kShownTitle : engine::Color::White());
  };
  style(ctrl->task1Btn.get(), ctrl->task1Title.get(), !everyDay);
  style(ctrl->task2Btn.get(), ctrl->task2Title.get(), everyDay);
  if (everyDay)
    RebuildDaily();
  else
    RebuildAchievements();
}

void Red4SmallTaskWindow::OnTemplateRefresh(const int& type) {
  // The tab of the arriving list is rebuilt even while hidden. Types match the rows' own: 2 for
  // achievements, 1 for daily tasks.
  if (type == 2) RebuildAchievements();
  if (type == 1) RebuildDaily();
}

void Red4SmallTaskWindow::RebuildAchievements() {
  // An empty list leaves the present rows standing instead of clearing the tab.
  if (!ctrl || GCRed2Task::AchieveTemplates.empty()) return;
  Rebuild(task1Items, ctrl->task1List.get(), GCRed2Task::AchieveTemplates, 2);
}

void Red4SmallTaskWindow::RebuildDaily() {
  if (!ctrl || GCRed2Task::TaskTemplates.empty()) return;
  // The sorted result is kept in a member, so the shared list keeps its own order.
  sortTaskTemplate = Red2TaskWindow::SortDaily(GCRed2Task::TaskTemplates);
  Rebuild(task2Items, ctrl->task2List.get(), sortTaskTemplate, 1);
}

void Red4SmallTaskWindow::Rebuild(std::vector<engine::Ref<Red4SmallTaskItem>>& items, engine::RectTransform* list,
                                  const std::vector<TaskTemplate>& tasks, int type) {
  for (auto& item : items)
    if (item) {
      // Hidden first, so an old row is out of sight beside the new ones even if its destruction
      // takes effect later.
      item->gameObject()->SetActive(false);
      engine::Destroy(item->gameObject());
    }
  // Cleared before the early return below, so no references to destroyed rows remain.
  items.clear();
  if (!list || !ctrl->beCloneRed2TaskItem) return;
  for (const TaskTemplate& task : tasks) {
    engine::Ref<engine::GameObject> row = engine::Instantiate(ctrl->beCloneRed2TaskItem.get(), list);
    auto* item = row ? row->GetComponent<Red4SmallTaskItem>() : nullptr;
    if (!item) {
      engine::Debug::LogError("[RedPacket] small task row template did not copy; list cut short");
      if (row) engine::Destroy(row.get());
      // The same template would be cloned for the remaining tasks, so the loop stops; rows made
      // before this point stay.
      break;
    }
    row->transform()->SetLocalScale(1.f);
    // The template is inactive, so its clone has to be switched on.
    row->SetActive(true);
    item->Init(task, type);
    items.emplace_back(item);
  }
}

}  // namespace quvi::cashRedPacket
