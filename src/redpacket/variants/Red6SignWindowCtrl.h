/*
 * Holds the sign-in window's widget references and two image strings, and lists them by name in a
 * field table. The base controller's fields go into that table first, then the ones declared here.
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

// Controls of Red6SignWindow.
class Red6SignWindowCtrl : public framework::UICtrlBase {
 public:
  engine::Ref<engine::GameObject> itemList;
  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::Button> signBtn;
  engine::Ref<engine::Text> signBtnText;
  std::string haveSignImg;
  std::string noSignImg;

  static void DescribeFields(engine::FieldTable<Red6SignWindowCtrl>& f) {
    using C = Red6SignWindowCtrl;
    DescribeBaseFields(f);
    // Each key is spelled like its member; a member left out of this list is not in the table.
    f.Field("itemList", &C::itemList);
    f.Field("closeBtn", &C::closeBtn);
    f.Field("signBtn", &C::signBtn);
    f.Field("signBtnText", &C::signBtnText);
    f.Field("haveSignImg", &C::haveSignImg);
    f.Field("noSignImg", &C::noSignImg);
  }
};

}  // namespace quvi::cashRedPacket
