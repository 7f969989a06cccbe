#pragma once
#include <vector>

#include "framework/ui/WindowBase.h"
#include "platform/core/Ref.h"
#include "redpacket/core/GCInitModel.h"

namespace quvi::cashRedPacket {

class Red4SmallTaskItem;
class Red4SmallTaskWindowCtrl;

// The small task window of strategies D and F: achievements and daily tasks
// in two tabs, rows rebuilt from the hub's lists whenever one arrives.
class Red4SmallTaskWindow : public framework::WindowBase {
 public:
  void OnLoadSuccess() override;
  void OnClose() override;

  // Shows the daily tab (true) or the achievements (false).
  void ShowTab(bool everyDay);

  Red4SmallTaskWindowCtrl* ctrl = nullptr;
  bool isEveryTaskPlaneOpen = false;
  std::vector<engine::Ref<Red4SmallTaskItem>> task1Items;
  std::vector<engine::Ref<Red4SmallTaskItem>> task2Items;
  std::vector<TaskTemplate> sortTaskTemplate;

 private:
  void OnTemplateRefresh(const int& type);
  void RebuildAchievements();
  void RebuildDaily();
  void Rebuild(std::vector<engine::Ref<Red4SmallTaskItem>>& items, engine::RectTransform* list,
               const std::vector<TaskTemplate>& tasks, int type);
};

}  // namespace quvi::cashRedPacket
