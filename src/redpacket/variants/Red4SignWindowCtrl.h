/*
 * Holds the sign-in window's controls for both tracks, along with the two button pictures, and
 * describes them by name in a field table after the base fields. The window collects its day items
 * from the children of sign2ListView and switches each track's button between the two pictures.
 */
#pragma once
#include <string>

#include "framework/ui/UICtrlBase.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace quvi::cashRedPacket {

// Controls of strategy D's sign-in window: the ten-day track (1) and the
// seven-day list (2).
class Red4SignWindowCtrl : public framework::UICtrlBase {
 public:
  engine::Ref<engine::Text> sign1Title;
  engine::Ref<engine::Text> sign1Desc;
  engine::Ref<engine::Button> sign1Btn;
  engine::Ref<engine::Text> sign1BtnText;
  engine::Ref<engine::Text> sign2Title;
  engine::Ref<engine::RectTransform> sign2ListView;
  engine::Ref<engine::Button> sign2Btn;
  engine::Ref<engine::Text> sign2BtnText;
  engine::Ref<engine::Button> closeBtn;
  // Picture for a button whose day is unsigned or whose draw is waiting.
  std::string noSignImg = "btn_red";
  // Picture for a button already signed today; the ten-day button also keeps it after the draw is
  // used.
  std::string haveSignImg = "btn_disabled";

  static void DescribeFields(engine::FieldTable<Red4SignWindowCtrl>& f) {
    using C = Red4SignWindowCtrl;
    DescribeBaseFields(f);
    f.Field("sign1Title", &C::sign1Title)
        .Field("sign1Desc", &C::sign1Desc)
        .Field("sign1Btn", &C::sign1Btn)
        .Field("sign1BtnText", &C::sign1BtnText)
        .Field("sign2Title", &C::sign2Title)
        .Field("sign2ListView", &C::sign2ListView)
        .Field("sign2Btn", &C::sign2Btn)
        .Field("sign2BtnText", &C::sign2BtnText)
        .Field("closeBtn", &C::closeBtn)
        .Field("noSignImg", &C::noSignImg)
        .Field("haveSignImg", &C::haveSignImg);
  }
};

}  // namespace quvi::cashRedPacket
