#pragma once
#include "framework/ui/WindowBase.h"

namespace quvi::cashRedPacket {

class Red2OtherRewardWindowCtrl;

// The result dialog: a text and a confirm button, its only way out.
class Red2OtherRewardWindow : public framework::WindowBase {
 public:
  void OnLoadSuccess() override;
  Red2OtherRewardWindowCtrl* ctrl = nullptr;
};

}  // namespace quvi::cashRedPacket
