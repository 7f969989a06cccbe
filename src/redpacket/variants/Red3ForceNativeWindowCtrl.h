/*
 * Holds the close button and the ad area that Red3ForceNativeWindow uses on load, and describes
 * both to the field table by name.
 */
#pragma once
#include "framework/ui/UICtrlBase.h"
#include "platform/core/Ref.h"
#include "platform/ui/RectTransform.h"
#include "redpacket/core/RedPacketDelayCloseBtn.h"

namespace quvi::cashRedPacket {

// Controls of the native-ad-only window.
class Red3ForceNativeWindowCtrl : public framework::UICtrlBase {
 public:
  engine::Ref<RedPacketDelayCloseBtn> delayCloseBtn;
  engine::Ref<engine::RectTransform> adRect;

  static void DescribeFields(engine::FieldTable<Red3ForceNativeWindowCtrl>& f) {
    // The base class's fields are described along with the two own ones.
    DescribeBaseFields(f);
    f.Field("delayCloseBtn", &Red3ForceNativeWindowCtrl::delayCloseBtn).Field("adRect", &Red3ForceNativeWindowCtrl::adRect);
  }
};

}  // namespace quvi::cashRedPacket
