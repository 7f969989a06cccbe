#pragma once
#include "redpacket/variants/Red3DrawWheelCtrl.h"

namespace quvi::cashRedPacket {

// Controls of the 88 wheel: the shared wheel controls plus the cash goal and
// its button, the get-more-chances button, the draw-count texts and the hand.
class Red3Get88WindowCtrl : public Red3DrawWheelCtrl {
 public:
  engine::Ref<engine::Button> cashBtn;
  engine::Ref<engine::Button> goGetCountBtn;
  engine::Ref<engine::Text> balanceText;
  engine::Ref<engine::Text> lotteryCountText;
  engine::Ref<engine::Text> lotteryCountTipsText;
  engine::Ref<engine::GameObject> red3GuideHand;

  static void DescribeFields(engine::FieldTable<Red3Get88WindowCtrl>& f) {
    using C = Red3Get88WindowCtrl;
    DescribeWheelFields(f);
    f.Field("cashBtn", &C::cashBtn)
        .Field("goGetCountBtn", &C::goGetCountBtn)
        .Field("balanceText", &C::balanceText)
        .Field("lotteryCountText", &C::lotteryCountText)
        .Field("lotteryCountTipsText", &C::lotteryCountTipsText)
        .Field("red3GuideHand", &C::red3GuideHand);
  }
};

}  // namespace quvi::cashRedPacket
