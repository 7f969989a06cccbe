/*
 * Holds the references through which the head-up window reaches its controls, and binds each one
 * to a field name; the window tests each for null before using it.
 */
#pragma once
#include "framework/ui/UICtrlBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

namespace quvi::cashRedPacket {

// Controls of strategy B's head-up window: the three entry planes, the
// wallet button and the level-pass button.
class Red2AutoWindowCtrl : public framework::UICtrlBase {
 public:
  // The window switches the entry planes as whole objects and looks up the Button on each plane
  // itself.
  engine::Ref<engine::GameObject> red2SignPlane;
  engine::Ref<engine::GameObject> red2RedRainPlane;
  engine::Ref<engine::GameObject> red2LotteryPlane;
  engine::Ref<engine::Button> cashBtn;
  engine::Ref<engine::Button> gamePassBtn;

  // The keys are plain strings, so renaming a member does not rename its key.
  static void DescribeFields(engine::FieldTable<Red2AutoWindowCtrl>& f) {
    DescribeBaseFields(f);
    f.Field("red2SignPlane", &Red2AutoWindowCtrl::red2SignPlane)
        .Field("red2RedRainPlane", &Red2AutoWindowCtrl::red2RedRainPlane)
        .Field("red2LotteryPlane", &Red2AutoWindowCtrl::red2LotteryPlane)
        .Field("cashBtn", &Red2AutoWindowCtrl::cashBtn)
        .Field("gamePassBtn", &Red2AutoWindowCtrl::gamePassBtn);
  }
};

}  // namespace quvi::cashRedPacket
