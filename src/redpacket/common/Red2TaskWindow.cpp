/*
 * Fills the task window and keeps it in step with the server's task lists. On load it wires the
 * buttons, subscribes to list updates, shows the achievements and then asks for fresh lists. An
 * update rebuilds the visible tab alone; the hidden one is rebuilt from the stored lists when
 * ShowTab switches to it. Both tabs end in Rebuild, which drops the old rows and copies the row
 * template for each task.
 */
#include "redpacket/common/Red2TaskWindow.h"

#include <algorithm>

#include "ads/AdManager.h"
#include "framework/ui/GameUIManager.h"
#include "framework/ui/WindowRegistry.h"
#include "platform/assets/Instantiate.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "redpacket/common/Red2TaskItem.h"
#include "redpacket/common/Red2TaskWindowCtrl.h"
#include "redpacket/core/CGRed2Task.h"
#include "redpacket/core/GlobalRedPacketManager.h"
#include "redpacket/core/RedPacketGlobalConfig.h"
#include "redpacket/core/ReverseComparer.h"

namespace quvi::cashRedPacket {

REGISTER_WINDOW(Red2TaskWindow);

namespace {
const engine::Color kInactiveTab(188 / 255.f, 164 / 255.f, 240 / 255.f, 1);
}

void Red2TaskWindow::OnLoadSuccess() {
  WindowBase::OnLoadSuccess();
  ads::AdManager& ads = ads::AdManager::Instance();
  // Remembers that this window hid the banner, so OnClose brings back just a banner that was
  // showing before.
  if (ads.IsShowBanner()) {
    ads.hideBanner();
    isHideBanner = true;
  }
  ctrl = Ctrl<Red2TaskWindowCtrl>();
  if (!ctrl) return;
  if (ctrl->beCloneRed4TaskItem) ctrl->beCloneRed4TaskItem->SetActive(false);
  if (ctrl->task1Title) ctrl->task1Title->SetText(RedPacketGlobalConfig::taskWindowTitle1);
  if (ctrl->task2Title) ctrl->task2Title->SetText(RedPacketGlobalConfig::taskWindowTitle2);
  if (ctrl->closeBtn)
    ctrl->closeBtn->onClick.AddListener([] { framework::GameUIManager::GetInstance()->CloseUI<Red2TaskWindow>(); });
  if (ctrl->task1Btn)
    ctrl->task1Btn->onClick.AddListener([this] {
      // A tap on the tab already open does nothing, which spares a rebuild of its rows.
      if (isEveryTaskPlaneOpen) ShowTab(false);
    });
  if (ctrl->task2Btn)
    ctrl->task2Btn->onClick.AddListener([this] {
      if (!isEveryTaskPlaneOpen) ShowTab(true);
    });
  // Subscribed before the requests below go out, so that their answers find the listener in place.
  ctrl->AutoRelease(GlobalRedPacketManager::TaskTemplateRefresh().Subscribe({this, &Red2TaskWindow::OnTemplateRefresh}));
  ShowTab(false);
  if (auto* hub = GlobalRedPacketManager::Instance()) {
    hub->RequestAchieveInfo();
    hub->RequestEveryDayTaskInfo();
  }
}

void Red2TaskWindow::OnClose() {
  if (isHideBanner) {
    ads::AdManager::Instance().showBannerAd();
    isHideBanner = false;
  }
  // The tab listeners hold this window's pointer, so they go before the base class closes it.
  if (ctrl) ctrl->RemoveAllListener();
  WindowBase::OnClose();
}

std::vector<TaskTemplate> Red2TaskWindow::SortDaily(std::vector<TaskTemplate> tasks) {
  ReverseComparer rank;
  // Stable sorting keeps tasks of equal rank in the order the list had, so they don't swap places
  // between rebuilds.
  std::stable_sort(tasks.begin(), tasks.end(),
                   [&](const TaskTemplate& a, const TaskTemplate& b) { return rank.Compare(a, b) < 0; });
  return tasks;
}

void Red2TaskWindow::ShowTab(bool everyDay) {
  isEveryTaskPlaneOpen = everyDay;
  if (!ctrl) return;
  if (ctrl->task1Plane) ctrl->task1Plane->SetActive(!everyDay);
  if (ctrl->task2Plane) ctrl->task2Plane->SetActive(everyDay);
  auto tint = [](engine::Button* button, bool shown) {
    if (!button) return;
    if (auto* image = button->gameObject()->GetComponent<engine::Image>())
      image->SetColor(shown ? engine::Color::White() : kInactiveTab);
  };
  tint(ctrl->task1Btn.get(), !everyDay);
  tint(ctrl->task2Btn.get(), everyDay);
  if (ctrl->task1Title) ctrl->task1Title->SetColor(everyDay ? engine::Color::White() : engine::Color::Black());
  if (ctrl->task2Title) ctrl->task2Title->SetColor(everyDay ? engine::Color::Black() : engine::Color::White());
  if (everyDay)
    RebuildDaily();
  else
    RebuildAchievements();
}

void Red2TaskWindow::OnTemplateRefresh(const int& type) {
  // Type 2 stands for achievements and 1 for daily tasks, the same numbers Rebuild hands to the
  // rows.
  if (type == 2 && !isEveryTaskPlaneOpen) RebuildAchievements();
  if (type == 1 && isEveryTaskPlaneOpen) RebuildDaily();
}

void Red2TaskWindow::RebuildAchievements() {
  if (!ctrl) return;
  Rebuild(task1Items, ctrl->task1List.get(), GCRed2Task::AchieveTemplates, 2);
}

void Red2TaskWindow::RebuildDaily() {
  if (!ctrl) return;
  sortTaskTemplate = SortDaily(GCRed2Task::TaskTemplates);
  Rebuild(task2Items, ctrl->task2List.get(), sortTaskTemplate, 1);
}

void Red2TaskWindow::Rebuild(std::vector<engine::Ref<Red2TaskItem>>& items, engine::RectTransform* list,
                             const std::vector<TaskTemplate>& tasks, int type) {
  for (auto& item : items)
    if (item) {
      // Hidden first, so the old row is out of sight whenever its destruction takes effect.
      item->gameObject()->SetActive(false);
      engine::Destroy(item->gameObject());
    }
  items.clear();
  // The vector is already empty here, so a missing parent or template leaves no references to
  // destroyed rows.
  if (!list || !ctrl->beCloneRed4TaskItem) return;
  for (const TaskTemplate& task : tasks) {
    engine::Ref<engine::GameObject> row = engine::Instantiate(ctrl->beCloneRed4TaskItem.get(), list);
    auto* item = row ? row->GetComponent<Red2TaskItem>() : nullptr;
    if (!item) {
      engine::Debug::LogError("[RedPacket] task row template did not copy; list cut short");
      if (row) engine::Destroy(row.get());
      break;
    }
    row->transform()->SetLocalScale(1.f);
    // The template was switched off on load, so its copy has to be switched on.
    row->SetActive(true);
    item->Init(task, type);
    items.emplace_back(item);
  }
}

}  // namespace quvi::cashRedPacket
