#pragma once
#include <vector>

#include "framework/ui/WindowBase.h"
#include "platform/core/Ref.h"
#include "redpacket/core/GCInitModel.h"

namespace quvi::cashRedPacket {

class Red2TaskItem;
class Red2TaskWindowCtrl;

// The task window: achievements and daily tasks in two tabs, rows made from
// the server's lists each time a list arrives.
class Red2TaskWindow : public framework::WindowBase {
 public:
  void OnLoadSuccess() override;
  void OnClose() override;

  // Daily tasks as shown: claimable first, then running, then claimed.
  static std::vector<TaskTemplate> SortDaily(std::vector<TaskTemplate> tasks);

  // Shows the daily tab (true) or the achievements (false).
  void ShowTab(bool everyDay);

  Red2TaskWindowCtrl* ctrl = nullptr;
  bool isHideBanner = false;
  bool isEveryTaskPlaneOpen = false;
  std::vector<engine::Ref<Red2TaskItem>> task1Items;
  std::vector<engine::Ref<Red2TaskItem>> task2Items;
  std::vector<TaskTemplate> sortTaskTemplate;

 private:
  void OnTemplateRefresh(const int& type);
  void RebuildAchievements();
  void RebuildDaily();
  void Rebuild(std::vector<engine::Ref<Red2TaskItem>>& items, engine::RectTransform* list,
               const std::vector<TaskTemplate>& tasks, int type);
};

}  // namespace quvi::cashRedPacket
