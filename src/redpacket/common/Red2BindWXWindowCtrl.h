/*
 * Holds the references through which the bind window reaches its buttons and consent line, and
 * binds each one to a field name.
 */
#pragma once
#include "framework/ui/UICtrlBase.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace quvi::cashRedPacket {

class Red2BindWXWindowCtrl : public framework::UICtrlBase {
 public:
  engine::Ref<engine::Button> bindBtn;
  engine::Ref<engine::Button> yinsiBtn;  // privacy policy
  engine::Ref<engine::Button> xieyiBtn;  // user agreement
  engine::Ref<engine::Button> closeBtn;
  // The consent line; the window writes its text on load, replacing what the layout holds.
  engine::Ref<engine::Text> xieYitips;

  // The base class's fields are described before the ones added here.
  static void DescribeFields(engine::FieldTable<Red2BindWXWindowCtrl>& f) {
    DescribeBaseFields(f);
    f.Field("bindBtn", &Red2BindWXWindowCtrl::bindBtn)
        .Field("yinsiBtn", &Red2BindWXWindowCtrl::yinsiBtn)
        .Field("xieyiBtn", &Red2BindWXWindowCtrl::xieyiBtn)
        .Field("closeBtn", &Red2BindWXWindowCtrl::closeBtn)
        .Field("xieYitips", &Red2BindWXWindowCtrl::xieYitips);
  }
};

}  // namespace quvi::cashRedPacket
