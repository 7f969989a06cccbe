#pragma once
#include "framework/ui/WindowBase.h"

namespace quvi::cashRedPacket {

class Red2FirstRewardWindowCtrl;

// The first-reward notice: a text and one button, which closes the notice
// and runs its close action, or else tells the game the level pass was seen.
class Red2FirstRewardWindow : public framework::WindowBase {
 public:
  void OnLoadSuccess() override;
  Red2FirstRewardWindowCtrl* ctrl = nullptr;
};

}  // namespace quvi::cashRedPacket
