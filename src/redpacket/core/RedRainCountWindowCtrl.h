/*
 * Holds references to the controls of the red-rain countdown window and describes them by name.
 * The base class's fields are described first, then the three declared here.
 */
#pragma once
#include "framework/ui/UICtrlBase.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace quvi::cashRedPacket {

// Controls of the red-rain countdown window.
class RedRainCountWindowCtrl : public framework::UICtrlBase {
 public:
  engine::Ref<engine::Text> remainTime;
  engine::Ref<engine::Button> confirmBtn;
  engine::Ref<engine::Text> desc;

  static void DescribeFields(engine::FieldTable<RedRainCountWindowCtrl>& f) {
    DescribeBaseFields(f);
    // A control added to this class needs its own entry here to be part of the description.
    f.Field("remainTime", &RedRainCountWindowCtrl::remainTime)
        .Field("confirmBtn", &RedRainCountWindowCtrl::confirmBtn)
        .Field("desc", &RedRainCountWindowCtrl::desc);
  }
};

}  // namespace quvi::cashRedPacket
