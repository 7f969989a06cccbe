#pragma once
#include "framework/ui/UICtrlBase.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace quvi::cashRedPacket {

// Controls of the treasure box: the filled bar, the tap button and the close button.
class Red2OpenBoxWindowCtrl : public framework::UICtrlBase {
 public:
  engine::Ref<engine::Image> progressValue;
  engine::Ref<engine::Button> openBtn;
  engine::Ref<engine::Button> closeBtn;

  static void DescribeFields(engine::FieldTable<Red2OpenBoxWindowCtrl>& f) {
    DescribeBaseFields(f);
    f.Field("progressValue", &Red2OpenBoxWindowCtrl::progressValue)
        .Field("openBtn", &Red2OpenBoxWindowCtrl::openBtn)
        .Field("closeBtn", &Red2OpenBoxWindowCtrl::closeBtn);
  }
};

}  // namespace quvi::cashRedPacket
