/*
 * Holds the wheel window's widget references and its two lamp sprites, and lists them by name in a
 * field table after the base controller's fields.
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

// Controls of Red6WheelWindow.
class Red6WheelWindowCtrl : public framework::UICtrlBase {
 public:
  // The order of the Red6WheelItem components below this object decides which level each cell
  // gets.
  engine::Ref<engine::GameObject> wheelList;
  engine::Ref<engine::Button> startBtn;
  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::Button> delayCloseBtn;
  engine::Ref<engine::Text> remainText;
  // Sprite of a lit lamp; noLight is its dark counterpart. FlipLights swaps the two.
  std::string haveLight;
  std::string noLight;
  // Parent of the lamps; an image on this object itself is not treated as a lamp.
  engine::Ref<engine::GameObject> lightList;

  static void DescribeFields(engine::FieldTable<Red6WheelWindowCtrl>& f) {
    using C = Red6WheelWindowCtrl;
    DescribeBaseFields(f);
    f.Field("wheelList", &C::wheelList);
    f.Field("startBtn", &C::startBtn);
    f.Field("closeBtn", &C::closeBtn);
    f.Field("delayCloseBtn", &C::delayCloseBtn);
    f.Field("remainText", &C::remainText);
    f.Field("haveLight", &C::haveLight);
    f.Field("noLight", &C::noLight);
    f.Field("lightList", &C::lightList);
  }
};

}  // namespace quvi::cashRedPacket
