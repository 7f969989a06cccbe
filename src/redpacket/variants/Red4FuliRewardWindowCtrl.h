/*
 * Keeps the double-points window's control references and lists them by name after the base
 * fields.
 */
#pragma once
#include "framework/ui/UICtrlBase.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace quvi::cashRedPacket {

class Red4FuliRewardWindowCtrl : public framework::UICtrlBase {
 public:
  // Points already won, with a plus sign: 20 reads "+20".
  engine::Ref<engine::Text> currShowNum;
  // Points the video would add: 40 reads "领取40".
  engine::Ref<engine::Text> doubleShowNum;
  engine::Ref<engine::Button> doubleGetBtn;
  engine::Ref<engine::Button> closeBtn;

  static void DescribeFields(engine::FieldTable<Red4FuliRewardWindowCtrl>& f) {
    using C = Red4FuliRewardWindowCtrl;
    DescribeBaseFields(f);
    f.Field("currShowNum", &C::currShowNum)
        .Field("doubleShowNum", &C::doubleShowNum)
        .Field("doubleGetBtn", &C::doubleGetBtn)
        .Field("closeBtn", &C::closeBtn);
  }
};

}  // namespace quvi::cashRedPacket
