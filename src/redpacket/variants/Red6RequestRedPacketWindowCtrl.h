/*
 * Holds the video gate's widgets and lists them by name for the field table.
 */
#pragma once
#include "framework/ui/UICtrlBase.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace quvi::cashRedPacket {

// Controls of the strategy-F video gate.
class Red6RequestRedPacketWindowCtrl : public framework::UICtrlBase {
 public:
  engine::Ref<engine::Text> title;
  // Starts the video through Watch.
  engine::Ref<engine::Button> getBtn;
  engine::Ref<engine::Button> closeBtn;
  // Refuses like closeBtn, and is also handed to AddFWindowDelayClose.
  engine::Ref<engine::Button> delayCloseBtn;
  // The area that showNative returns to the window base.
  engine::Ref<engine::RectTransform> adRect;

  static void DescribeFields(engine::FieldTable<Red6RequestRedPacketWindowCtrl>& f) {
    using C = Red6RequestRedPacketWindowCtrl;
    DescribeBaseFields(f);
    f.Field("title", &C::title).Field("getBtn", &C::getBtn).Field("closeBtn", &C::closeBtn)
        .Field("delayCloseBtn", &C::delayCloseBtn).Field("adRect", &C::adRect);
  }
};

}  // namespace quvi::cashRedPacket
