/*
 * Holds the references through which the reward popup sets texts, switches buttons and shifts its
 * layout.
 */
#pragma once
#include "framework/ui/UICtrlBase.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace quvi::cashRedPacket {

// Controls of the strategy-C reward popup.
class Red3GetRedPacketRewardWindowCtrl : public framework::UICtrlBase {
 public:
  engine::Ref<engine::Text> moneyNum;
  engine::Ref<engine::Button> doubleBtn;
  engine::Ref<engine::Text> doubleText;
  engine::Ref<engine::Button> normalCloseBtn;
  // Appears late and only beside a bonus; whether it is visible at closing decides if the stored
  // close count changes.
  engine::Ref<engine::Button> DelayCloseBtn;
  // The area handed to the native ad slot.
  engine::Ref<engine::RectTransform> adRect;
  // Moved up as a whole when a native ad is to show.
  engine::Ref<engine::RectTransform> allParent;
  engine::Ref<engine::RectTransform> title;

  static void DescribeFields(engine::FieldTable<Red3GetRedPacketRewardWindowCtrl>& f) {
    using C = Red3GetRedPacketRewardWindowCtrl;
    // Adds the base class's fields to the same table.
    DescribeBaseFields(f);
    f.Field("moneyNum", &C::moneyNum)
        .Field("doubleBtn", &C::doubleBtn)
        .Field("doubleText", &C::doubleText)
        .Field("normalCloseBtn", &C::normalCloseBtn)
        .Field("DelayCloseBtn", &C::DelayCloseBtn)
        .Field("adRect", &C::adRect)
        .Field("allParent", &C::allParent)
        .Field("title", &C::title);
  }
};

}  // namespace quvi::cashRedPacket
