/*
 * Holds the three buttons of the level-pass reward window, each of which closes it, and binds them
 * to string keys.
 */
#pragma once
#include "framework/ui/UICtrlBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace quvi::cashRedPacket {

// Controls of Red6GamePassRewardWindow.
class Red6GamePassRewardWindowCtrl : public framework::UICtrlBase {
 public:
  engine::Ref<engine::Button> getBtn;
  // The window also passes this one to AddFWindowDelayClose.
  engine::Ref<engine::Button> DelayCloseBtn;
  engine::Ref<engine::Button> closeBtn;

  static void DescribeFields(engine::FieldTable<Red6GamePassRewardWindowCtrl>& f) {
    using C = Red6GamePassRewardWindowCtrl;
    DescribeBaseFields(f);
    // The keys keep the members' exact spelling, including the capital D of DelayCloseBtn.
    f.Field("getBtn", &C::getBtn).Field("DelayCloseBtn", &C::DelayCloseBtn).Field("closeBtn", &C::closeBtn);
  }
};

}  // namespace quvi::cashRedPacket
