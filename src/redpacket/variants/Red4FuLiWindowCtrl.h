/*
 * Holds the references to the welfare window's controls, and DescribeFields pairs each with its
 * field name. Red4FuLiWindow tests the texts and the bar image before use, so an empty reference
 * there costs only that one display.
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

// Controls of the welfare window: the level and its point bar, the tier rows
// and the two ad buttons with their remaining counts.
class Red4FuLiWindowCtrl : public framework::UICtrlBase {
 public:
  engine::Ref<engine::Text> topPlayerLevel;
  // Filled from 0 to 1 with the share of points reached.
  engine::Ref<engine::Image> topProgressValue;
  engine::Ref<engine::Text> topProgressText;
  engine::Ref<engine::Text> topProgressDesc1;
  engine::Ref<engine::Text> topProgressDesc2;
  // Template of a tier row: the window hides it and places copies under the same parent. It must
  // carry a Red4FuLiItem, or the list stays empty.
  engine::Ref<engine::GameObject> fuLiListItemClone;
  engine::Ref<engine::RectTransform> fuLiListView;
  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::Button> getOneBtn;
  // Shows the countdown while one runs and presses are left, otherwise the remaining count.
  engine::Ref<engine::Text> getOneRemainText;
  engine::Ref<engine::Button> watchAdBtn;
  engine::Ref<engine::Text> watchAdRemainText;

  static void DescribeFields(engine::FieldTable<Red4FuLiWindowCtrl>& f) {
    using C = Red4FuLiWindowCtrl;
    DescribeBaseFields(f);
    f.Field("topPlayerLevel", &C::topPlayerLevel)
        .Field("topProgressValue", &C::topProgressValue)
        .Field("topProgressText", &C::topProgressText)
        .Field("topProgressDesc1", &C::topProgressDesc1)
        .Field("topProgressDesc2", &C::topProgressDesc2)
        .Field("fuLiListItemClone", &C::fuLiListItemClone)
        .Field("fuLiListView", &C::fuLiListView)
        .Field("closeBtn", &C::closeBtn)
        .Field("getOneBtn", &C::getOneBtn)
        .Field("getOneRemainText", &C::getOneRemainText)
        .Field("watchAdBtn", &C::watchAdBtn)
        .Field("watchAdRemainText", &C::watchAdRemainText);
  }
};

}  // namespace quvi::cashRedPacket
