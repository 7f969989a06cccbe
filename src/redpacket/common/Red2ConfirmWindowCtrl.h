#pragma once
#include "framework/ui/UICtrlBase.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace quvi::cashRedPacket {

// Controls of the one-button notices: a text and a confirm button with its label.
template <class Self>
class Red2ConfirmWindowCtrl : public framework::UICtrlBase {
 public:
  engine::Ref<engine::Button> confirmBtn;
  engine::Ref<engine::Text> contentDesc;
  engine::Ref<engine::Text> confirmDesc;

  static void DescribeFields(engine::FieldTable<Self>& f) {
    DescribeBaseFields(f);
    // The members are the base's; the table is the window's own class.
    f.template Field<engine::Ref<engine::Button>>("confirmBtn", &Self::confirmBtn)
        .template Field<engine::Ref<engine::Text>>("contentDesc", &Self::contentDesc)
        .template Field<engine::Ref<engine::Text>>("confirmDesc", &Self::confirmDesc);
  }
};

}  // namespace quvi::cashRedPacket
