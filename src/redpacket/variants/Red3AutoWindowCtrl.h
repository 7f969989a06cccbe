#pragma once
#include "framework/ui/UICtrlBase.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

namespace quvi::cashRedPacket {

// Controls of strategy C's head-up window: the level-pass button (the wheel
// icons, the online packet and the tips are components of their own).
class Red3AutoWindowCtrl : public framework::UICtrlBase {
 public:
  engine::Ref<engine::Button> gamePassBtn;

  static void DescribeFields(engine::FieldTable<Red3AutoWindowCtrl>& f) {
    DescribeBaseFields(f);
    f.Field("gamePassBtn", &Red3AutoWindowCtrl::gamePassBtn);
  }
};

}  // namespace quvi::cashRedPacket
