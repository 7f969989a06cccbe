/*
 * Gives a tip window's code its close button and text through references described in a field
 * table.
 */
#pragma once
#include "framework/ui/UICtrlBase.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace quvi::cashRedPacket {

class Red2GoalTipWindowCtrl : public framework::UICtrlBase {
 public:
  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::Text> desc;

  static void DescribeFields(engine::FieldTable<Red2GoalTipWindowCtrl>& f) {
    // Adds the base class's fields to the same table.
    DescribeBaseFields(f);
    f.Field("closeBtn", &Red2GoalTipWindowCtrl::closeBtn).Field("desc", &Red2GoalTipWindowCtrl::desc);
  }
};

}  // namespace quvi::cashRedPacket
