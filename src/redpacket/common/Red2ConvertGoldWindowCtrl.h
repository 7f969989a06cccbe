/*
 * Holds the two text lines and two buttons of the gold conversion window, and lists them by name
 * in a field table. The window tests each reference before use, so a layout may leave one unset.
 */
#pragma once
#include "framework/ui/UICtrlBase.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace quvi::cashRedPacket {

class Red2ConvertGoldWindowCtrl : public framework::UICtrlBase {
 public:
  engine::Ref<engine::Text> showDesc;
  engine::Ref<engine::Text> showTips;
  engine::Ref<engine::Button> convertBtn;
  engine::Ref<engine::Button> closeBtn;

  static void DescribeFields(engine::FieldTable<Red2ConvertGoldWindowCtrl>& f) {
    DescribeBaseFields(f);
    f.Field("showDesc", &Red2ConvertGoldWindowCtrl::showDesc)
        .Field("showTips", &Red2ConvertGoldWindowCtrl::showTips)
        .Field("convertBtn", &Red2ConvertGoldWindowCtrl::convertBtn)
        .Field("closeBtn", &Red2ConvertGoldWindowCtrl::closeBtn);
  }
};

}  // namespace quvi::cashRedPacket
