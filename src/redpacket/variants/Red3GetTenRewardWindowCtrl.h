#pragma once
#include "framework/ui/UICtrlBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

namespace quvi::cashRedPacket {

// Controls of the draw results window: the confirm button and the result tiles.
class Red3GetTenRewardWindowCtrl : public framework::UICtrlBase {
 public:
  engine::Ref<engine::Button> confirmBtn;
  engine::Ref<engine::GameObject> rewardList;

  static void DescribeFields(engine::FieldTable<Red3GetTenRewardWindowCtrl>& f) {
    DescribeBaseFields(f);
    f.Field("confirmBtn", &Red3GetTenRewardWindowCtrl::confirmBtn).Field("rewardList", &Red3GetTenRewardWindowCtrl::rewardList);
  }
};

}  // namespace quvi::cashRedPacket
