/*
 * Holds the lucky packet's open and close buttons and describes them by name in a field table,
 * after the fields of the base control class.
 */
#pragma once
#include "framework/ui/UICtrlBase.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

namespace quvi::cashRedPacket {

// Controls of strategy D's lucky packet.
class Red4LuckPacketWindowCtrl : public framework::UICtrlBase {
 public:
  engine::Ref<engine::Button> openBtn;
  engine::Ref<engine::Button> closeBtn;

  static void DescribeFields(engine::FieldTable<Red4LuckPacketWindowCtrl>& f) {
    DescribeBaseFields(f);
    f.Field("openBtn", &Red4LuckPacketWindowCtrl::openBtn).Field("closeBtn", &Red4LuckPacketWindowCtrl::closeBtn);
  }
};

}  // namespace quvi::cashRedPacket
