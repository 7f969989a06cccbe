/*
 * Supplies the notice with its close button and names it in a field table.
 */
#pragma once
#include "framework/ui/UICtrlBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace quvi::cashRedPacket {

// Controls of Red6AddCashNumWindow.
class Red6AddCashNumWindowCtrl : public framework::UICtrlBase {
 public:
  // When unset, the window adds no listener, so the follow-up window isn't opened from here
  // either.
  engine::Ref<engine::Button> closeBtn;

  static void DescribeFields(engine::FieldTable<Red6AddCashNumWindowCtrl>& f) {
    using C = Red6AddCashNumWindowCtrl;
    DescribeBaseFields(f);
    f.Field("closeBtn", &C::closeBtn);
  }
};

}  // namespace quvi::cashRedPacket
