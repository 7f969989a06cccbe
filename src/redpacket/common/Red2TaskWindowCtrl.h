/*
 * Holds the references through which the task window reaches its controls, and describes them by
 * name in a field table. It has no behaviour of its own: Red2TaskWindow tests each reference
 * before use, so an unset one drops that part of the window.
 */
#pragma once
#include "framework/ui/UICtrlBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace quvi::cashRedPacket {

// Controls of the task window: the achievement and daily tabs with their
// lists, the row template and the close button.
class Red2TaskWindowCtrl : public framework::UICtrlBase {
 public:
  engine::Ref<engine::Text> task1Title;
  engine::Ref<engine::Button> task1Btn;
  engine::Ref<engine::GameObject> task1Plane;
  engine::Ref<engine::RectTransform> task1List;
  engine::Ref<engine::Text> task2Title;
  engine::Ref<engine::Button> task2Btn;
  engine::Ref<engine::GameObject> task2Plane;
  engine::Ref<engine::RectTransform> task2List;
  // Source of each row in both lists; the window keeps it hidden and shows the copies.
  engine::Ref<engine::GameObject> beCloneRed4TaskItem;
  engine::Ref<engine::Button> closeBtn;

  static void DescribeFields(engine::FieldTable<Red2TaskWindowCtrl>& f) {
    using C = Red2TaskWindowCtrl;
    // The base class's fields go into the same table ahead of these.
    DescribeBaseFields(f);
    f.Field("task1Title", &C::task1Title)
        .Field("task1Btn", &C::task1Btn)
        .Field("task1Plane", &C::task1Plane)
        .Field("task1List", &C::task1List)
        .Field("task2Title", &C::task2Title)
        .Field("task2Btn", &C::task2Btn)
        .Field("task2Plane", &C::task2Plane)
        .Field("task2List", &C::task2List)
        .Field("beCloneRed4TaskItem", &C::beCloneRed4TaskItem)
        .Field("closeBtn", &C::closeBtn);
  }
};

}  // namespace quvi::cashRedPacket
