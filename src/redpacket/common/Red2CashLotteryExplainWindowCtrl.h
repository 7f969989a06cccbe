/*
 * Holds the rules window's close button and text, each bound to a field name.
 */
#pragma once
#include "framework/ui/UICtrlBase.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace quvi::cashRedPacket {

class Red2CashLotteryExplainWindowCtrl : public framework::UICtrlBase {
 public:
  engine::Ref<engine::Button> closeBtn;
  // May keep the layout's own wording, as the window writes it only when a rules text is
  // configured.
  engine::Ref<engine::Text> explainDesc;

  static void DescribeFields(engine::FieldTable<Red2CashLotteryExplainWindowCtrl>& f) {
    DescribeBaseFields(f);
    f.Field("closeBtn", &Red2CashLotteryExplainWindowCtrl::closeBtn)
        .Field("explainDesc", &Red2CashLotteryExplainWindowCtrl::explainDesc);
  }
};

}  // namespace quvi::cashRedPacket
