/*
 * Gives the task window its view references and two sprite names, and lists them in a field table;
 * the window reads them when it loads, switches tabs and rebuilds rows.
 */
#pragma once
#include <string>

#include "framework/ui/UICtrlBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace quvi::cashRedPacket {

// Controls of the small task window: the achievement tab (1), the daily tab
// (2), the row template and the tab button sprites.
class Red4SmallTaskWindowCtrl : public framework::UICtrlBase {
 public:
  engine::Ref<engine::Text> task1Title;
  engine::Ref<engine::Button> task1Btn;
  engine::Ref<engine::GameObject> task1Plane;
  // Parent of the cloned achievement rows; when it is unset, Rebuild removes the old rows and adds
  // none.
  engine::Ref<engine::RectTransform> task1List;
  engine::Ref<engine::Text> task2Title;
  engine::Ref<engine::Button> task2Btn;
  engine::Ref<engine::GameObject> task2Plane;
  engine::Ref<engine::RectTransform> task2List;
  // Needs a Red4SmallTaskItem component on its root object, since Rebuild looks for it there on
  // each clone.
  engine::Ref<engine::GameObject> beCloneRed2TaskItem;
  engine::Ref<engine::Button> closeBtn;
  // Sprite names for the open and the closed tab button; the values here are defaults, and both
  // are in the field table.
  std::string titleButtonChoseImg = "tab_on";
  std::string titleButtonNoChoseImg = "tab_off";

  static void DescribeFields(engine::FieldTable<Red4SmallTaskWindowCtrl>& f) {
    using C = Red4SmallTaskWindowCtrl;
    DescribeBaseFields(f);
    f.Field("task1Title", &C::task1Title)
        .Field("task1Btn", &C::task1Btn)
        .Field("task1Plane", &C::task1Plane)
        .Field("task1List", &C::task1List)
        .Field("task2Title", &C::task2Title)
        .Field("task2Btn", &C::task2Btn)
        .Field("task2Plane", &C::task2Plane)
        .Field("task2List", &C::task2List)
        .Field("beCloneRed2TaskItem", &C::beCloneRed2TaskItem)
        .Field("closeBtn", &C::closeBtn)
        .Field("titleButtonChoseImg", &C::titleButtonChoseImg)
        .Field("titleButtonNoChoseImg", &C::titleButtonNoChoseImg);
  }
};

}  // namespace quvi::cashRedPacket
