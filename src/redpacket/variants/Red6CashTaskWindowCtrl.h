/*
 * Holds the controls that Red6CashTaskWindow fills and listens to, and binds each one to a string
 * key in DescribeFields.
 */
#pragma once
#include <string>

#include "framework/ui/UICtrlBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace quvi::cashRedPacket {

// Controls of Red6CashTaskWindow.
class Red6CashTaskWindowCtrl : public framework::UICtrlBase {
 public:
  engine::Ref<engine::Text> rewardDesc;
  engine::Ref<engine::Text> progressDesc;
  engine::Ref<engine::Text> progressValue;
  engine::Ref<engine::Image> progressImg;
  // On refresh its Image component gets one of the two sprites named below.
  engine::Ref<engine::Button> getBtn;
  engine::Ref<engine::Text> getBtnDesc;
  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::Button> delayCloseBtn;
  // The sprite for a claimable task; unCompleteImg is used while packets are still missing.
  std::string completeImg;
  std::string unCompleteImg;

  static void DescribeFields(engine::FieldTable<Red6CashTaskWindowCtrl>& f) {
    using C = Red6CashTaskWindowCtrl;
    // Adds the fields of UICtrlBase to the same table.
    DescribeBaseFields(f);
    // Keys are plain strings, so renaming a member does not rename its key, and data stored under
    // the old key depends on that spelling.
    f.Field("rewardDesc", &C::rewardDesc);
    f.Field("progressDesc", &C::progressDesc);
    f.Field("progressValue", &C::progressValue);
    f.Field("progressImg", &C::progressImg);
    f.Field("getBtn", &C::getBtn);
    f.Field("getBtnDesc", &C::getBtnDesc);
    f.Field("closeBtn", &C::closeBtn);
    f.Field("delayCloseBtn", &C::delayCloseBtn);
    f.Field("completeImg", &C::completeImg);
    f.Field("unCompleteImg", &C::unCompleteImg);
  }
};

}  // namespace quvi::cashRedPacket
