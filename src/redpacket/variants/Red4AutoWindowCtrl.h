#pragma once
#include "framework/ui/UICtrlBase.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

namespace quvi::cashRedPacket {

// Controls of strategy D's head-up window; the entry icons are components
// of their own in the layout.
class Red4AutoWindowCtrl : public framework::UICtrlBase {
 public:
  engine::Ref<engine::Button> gamePassBtn;

  static void DescribeFields(engine::FieldTable<Red4AutoWindowCtrl>& f) {
    DescribeBaseFields(f);
    f.Field("gamePassBtn", &Red4AutoWindowCtrl::gamePassBtn);
  }
};

}  // namespace quvi::cashRedPacket
