#pragma once
#include <vector>

#include "framework/ui/WindowBase.h"
#include "platform/core/Ref.h"

namespace quvi::cashRedPacket {

class Red6SignListItem;
class Red6SignWindowCtrl;

// The strategy-F seven-day sign-in: the days signed and a sign button that
// leads to the sign-in video gate.
class Red6SignWindow : public framework::WindowBase {
 public:
  void OnLoadSuccess() override;
  void RefreshData() override;
  void Sign();

  Red6SignWindowCtrl* ctrl = nullptr;
  std::vector<engine::Ref<Red6SignListItem>> items;
};

}  // namespace quvi::cashRedPacket
