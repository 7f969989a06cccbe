/*
 * Holds the widgets of the piggy-bank window and lists them by name for the field table; the
 * window checks each one it uses for null.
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

// Controls of Red6PiggyBankWindow.
class Red6PiggyBankWindowCtrl : public framework::UICtrlBase {
 public:
  engine::Ref<engine::Text> moneyNum;
  engine::Ref<engine::Text> desc;
  engine::Ref<engine::Button> getBtn;
  // Label that tells whether the tickets can be taken now or tomorrow.
  engine::Ref<engine::Text> getTips;
  engine::Ref<engine::Button> closeBtn;
  // Closes like closeBtn, but is also handed to AddFWindowDelayClose.
  engine::Ref<engine::Button> delayCloseBtn;

  static void DescribeFields(engine::FieldTable<Red6PiggyBankWindowCtrl>& f) {
    using C = Red6PiggyBankWindowCtrl;
    // The base class's fields go into the same table.
    DescribeBaseFields(f);
    f.Field("moneyNum", &C::moneyNum).Field("desc", &C::desc).Field("getBtn", &C::getBtn).Field("getTips", &C::getTips).Field("closeBtn", &C::closeBtn).Field("delayCloseBtn", &C::delayCloseBtn);
  }
};

}  // namespace quvi::cashRedPacket
