/*
 * Holds the controls of the clock-in window, including the template and the parent from which it
 * builds its rows, and binds them to string keys.
 */
#pragma once
#include <string>

#include "framework/ui/UICtrlBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace quvi::cashRedPacket {

// Controls of Red6DakaWindow.
class Red6DakaWindowCtrl : public framework::UICtrlBase {
 public:
  // The source for each reward row; the window keeps the original hidden.
  engine::Ref<engine::GameObject> dakaItemTemplate;
  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::Text> dayNum;
  engine::Ref<engine::Text> progress;
  // The parent of the row copies; without it no rows are built.
  engine::Ref<engine::RectTransform> itemLayout;

  static void DescribeFields(engine::FieldTable<Red6DakaWindowCtrl>& f) {
    using C = Red6DakaWindowCtrl;
    DescribeBaseFields(f);
    f.Field("dakaItemTemplate", &C::dakaItemTemplate);
    f.Field("closeBtn", &C::closeBtn);
    f.Field("dayNum", &C::dayNum);
    f.Field("progress", &C::progress);
    f.Field("itemLayout", &C::itemLayout);
  }
};

}  // namespace quvi::cashRedPacket
