#pragma once
#include "platform/ui/Image.h"
#include "redpacket/variants/Red3DrawWheelCtrl.h"

namespace quvi::cashRedPacket {

// Controls of the 100 wheel: the shared wheel controls plus the chance
// texts, the lucky-star bar, the start button's text and the hand.
class Red3Get100WindowCtrl : public Red3DrawWheelCtrl {
 public:
  engine::Ref<engine::Text> countTips;
  engine::Ref<engine::Image> progressValue;
  engine::Ref<engine::Text> progressText;
  engine::Ref<engine::Text> startBtnTips;
  engine::Ref<engine::GameObject> guideHand;

  static void DescribeFields(engine::FieldTable<Red3Get100WindowCtrl>& f) {
    using C = Red3Get100WindowCtrl;
    DescribeWheelFields(f);
    f.Field("countTips", &C::countTips)
        .Field("progressValue", &C::progressValue)
        .Field("progressText", &C::progressText)
        .Field("startBtnTips", &C::startBtnTips)
        .Field("guideHand", &C::guideHand);
  }
};

}  // namespace quvi::cashRedPacket
