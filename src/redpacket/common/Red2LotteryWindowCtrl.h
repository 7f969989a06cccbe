#pragma once
#include "framework/ui/UICtrlBase.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace quvi::cashRedPacket {

// Controls of the lottery window: the wheel (parent of the sector labels),
// the play and close buttons and the draws-left text.
class Red2LotteryWindowCtrl : public framework::UICtrlBase {
 public:
  engine::Ref<engine::RectTransform> lotteryList;
  engine::Ref<engine::Button> playBtn;
  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::Text> remainText;

  static void DescribeFields(engine::FieldTable<Red2LotteryWindowCtrl>& f) {
    DescribeBaseFields(f);
    f.Field("lotteryList", &Red2LotteryWindowCtrl::lotteryList)
        .Field("playBtn", &Red2LotteryWindowCtrl::playBtn)
        .Field("closeBtn", &Red2LotteryWindowCtrl::closeBtn)
        .Field("remainText", &Red2LotteryWindowCtrl::remainText);
  }
};

}  // namespace quvi::cashRedPacket
