/*
 * Supplies the hint window with its two buttons and names them in a field table.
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

// Controls of Red6ADHelpWindow.
class Red6ADHelpWindowCtrl : public framework::UICtrlBase {
 public:
  // Either button may be unset; the window then skips its listener and the other one still works.
  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::Button> tryBtn;

  static void DescribeFields(engine::FieldTable<Red6ADHelpWindowCtrl>& f) {
    using C = Red6ADHelpWindowCtrl;
    DescribeBaseFields(f);
    f.Field("closeBtn", &C::closeBtn).Field("tryBtn", &C::tryBtn);
  }
};

}  // namespace quvi::cashRedPacket
