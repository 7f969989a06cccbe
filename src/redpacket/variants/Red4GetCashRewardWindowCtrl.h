/*
 * Holds references to the reward popup's texts, buttons and guide object and describes them by
 * name in a field table, with the base class's fields first. It has no behaviour of its own; the
 * popup window works on these controls through its ctrl pointer.
 */
#pragma once
#include "framework/ui/UICtrlBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace quvi::cashRedPacket {

// Controls of strategy D's reward popup.
class Red4GetCashRewardWindowCtrl : public framework::UICtrlBase {
 public:
  engine::Ref<engine::Text> redMoneyText;
  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::Text> closeDesc;
  engine::Ref<engine::Button> doubleBtn;
  engine::Ref<engine::Text> doubleDesc;
  engine::Ref<engine::Text> balanceText;
  engine::Ref<engine::GameObject> guideHand;

  static void DescribeFields(engine::FieldTable<Red4GetCashRewardWindowCtrl>& f) {
    using C = Red4GetCashRewardWindowCtrl;
    DescribeBaseFields(f);
    // Each string is the name the table knows the member by, so renaming a member alone leaves
    // that name unchanged.
    f.Field("redMoneyText", &C::redMoneyText)
        .Field("closeBtn", &C::closeBtn)
        .Field("closeDesc", &C::closeDesc)
        .Field("doubleBtn", &C::doubleBtn)
        .Field("doubleDesc", &C::doubleDesc)
        .Field("balanceText", &C::balanceText)
        .Field("guideHand", &C::guideHand);
  }
};

}  // namespace quvi::cashRedPacket
