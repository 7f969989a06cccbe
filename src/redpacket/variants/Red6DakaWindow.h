#pragma once
#include <vector>

#include "framework/ui/WindowBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace quvi::cashRedPacket {

class Red6DakaWindowCtrl;

// The clock-in window: the days clocked in, today's packets toward the next
// clock-in and one row per clock-in reward. A claim's reply closes it and
// shows the result, whose close brings it back.
class Red6DakaWindow : public framework::WindowBase {
 public:
  void OnLoadSuccess() override;
  void RefreshData() override;
  // "领取红包{0}/{1}次" until today's packets are done.
  static std::string ProgressText(int todayRedCount, int perClockNeedPass);

  Red6DakaWindowCtrl* ctrl = nullptr;
  std::vector<engine::Ref<engine::GameObject>> rows;
};

}  // namespace quvi::cashRedPacket
