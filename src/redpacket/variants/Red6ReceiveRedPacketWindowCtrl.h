/*
 * Holds the result window's widgets and lists them by name for the field table.
 */
#pragma once
#include "framework/ui/UICtrlBase.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace quvi::cashRedPacket {

// Controls of the strategy-F result window.
class Red6ReceiveRedPacketWindowCtrl : public framework::UICtrlBase {
 public:
  // Receives the text of RewardText, such as "红包券x5" for 5 tickets.
  engine::Ref<engine::Text> rewardDesc;
  engine::Ref<engine::Button> closeBtn;

  static void DescribeFields(engine::FieldTable<Red6ReceiveRedPacketWindowCtrl>& f) {
    using C = Red6ReceiveRedPacketWindowCtrl;
    // Base fields first, into the same table.
    DescribeBaseFields(f);
    f.Field("rewardDesc", &C::rewardDesc).Field("closeBtn", &C::closeBtn);
  }
};

}  // namespace quvi::cashRedPacket
