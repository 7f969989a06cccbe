/*
 * Gives the record window its scroll view and back button, both bound by field name through
 * DescribeFields.
 */
#pragma once
#include "framework/ui/UICtrlBase.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"

namespace quvi::cashRedPacket {

class Red2CashRecordWindowCtrl : public framework::UICtrlBase {
 public:
  engine::Ref<engine::ScrollRect> listScrollRect;
  engine::Ref<engine::Button> backBtn;

  static void DescribeFields(engine::FieldTable<Red2CashRecordWindowCtrl>& f) {
    // The base class adds its own fields to the same table first.
    DescribeBaseFields(f);
    f.Field("listScrollRect", &Red2CashRecordWindowCtrl::listScrollRect)
        .Field("backBtn", &Red2CashRecordWindowCtrl::backBtn);
  }
};

}  // namespace quvi::cashRedPacket
