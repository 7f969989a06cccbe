/*
 * Holds the references that a reward popup's controller gives its window, and lists them in a
 * field table by name; it has no behaviour of its own.
 */
#pragma once
#include "framework/ui/UICtrlBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace quvi::cashRedPacket {

// Controls of strategy D's task reward popup.
class Red4SmallGetRewardWindowCtrl : public framework::UICtrlBase {
 public:
  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::Button> getBtn;
  engine::Ref<engine::GameObject> redRewardObj;
  engine::Ref<engine::Text> redRewardNum;
  engine::Ref<engine::GameObject> fuLiRewardObj;
  engine::Ref<engine::Text> fuLiRewardNum;

  static void DescribeFields(engine::FieldTable<Red4SmallGetRewardWindowCtrl>& f) {
    using C = Red4SmallGetRewardWindowCtrl;
    // The base's fields go in before the six declared here. A new reference needs its own entry
    // below, or the table won't include it.
    DescribeBaseFields(f);
    f.Field("closeBtn", &C::closeBtn)
        .Field("getBtn", &C::getBtn)
        .Field("redRewardObj", &C::redRewardObj)
        .Field("redRewardNum", &C::redRewardNum)
        .Field("fuLiRewardObj", &C::fuLiRewardObj)
        .Field("fuLiRewardNum", &C::fuLiRewardNum);
  }
};

}  // namespace quvi::cashRedPacket
