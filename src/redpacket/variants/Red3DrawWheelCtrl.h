#pragma once
#include <string>

#include "framework/ui/UICtrlBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace quvi::cashRedPacket {

// The controls both strategy-C draw wheels have: close and start buttons,
// the cells under `rewardList`, the lamps under `lightList` with their two
// pictures, and the remaining-time text.
class Red3DrawWheelCtrl : public framework::UICtrlBase {
 public:
  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::Button> startBtn;
  std::string lightSprite;
  std::string noLightSprite;
  engine::Ref<engine::GameObject> lightList;
  engine::Ref<engine::GameObject> rewardList;
  engine::Ref<engine::Text> remainTimeText;

  template <class T>
  static void DescribeWheelFields(engine::FieldTable<T>& f) {
    using B = Red3DrawWheelCtrl;
    DescribeBaseFields(f);
    f.Field("closeBtn", static_cast<engine::Ref<engine::Button> T::*>(&B::closeBtn))
        .Field("startBtn", static_cast<engine::Ref<engine::Button> T::*>(&B::startBtn))
        .Field("lightSprite", static_cast<std::string T::*>(&B::lightSprite))
        .Field("noLightSprite", static_cast<std::string T::*>(&B::noLightSprite))
        .Field("lightList", static_cast<engine::Ref<engine::GameObject> T::*>(&B::lightList))
        .Field("rewardList", static_cast<engine::Ref<engine::GameObject> T::*>(&B::rewardList))
        .Field("remainTimeText", static_cast<engine::Ref<engine::Text> T::*>(&B::remainTimeText));
  }
};

}  // namespace quvi::cashRedPacket
