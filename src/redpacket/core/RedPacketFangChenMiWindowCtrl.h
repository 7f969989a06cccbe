#pragma once
#include "framework/ui/UICtrlBase.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace quvi::cashRedPacket {

// Controls of the play-time-limit notice.
class RedPacketFangChenMiWindowCtrl : public framework::UICtrlBase {
 public:
  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::Text> desc;

  static void DescribeFields(engine::FieldTable<RedPacketFangChenMiWindowCtrl>& f) {
    DescribeBaseFields(f);
    f.Field("closeBtn", &RedPacketFangChenMiWindowCtrl::closeBtn).Field("desc", &RedPacketFangChenMiWindowCtrl::desc);
  }
};

}  // namespace quvi::cashRedPacket
