#pragma once
#include "platform/core/Component.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

namespace quvi::cashRedPacket {

// The head-up icon of the task window, shown when the hub has logged in and
// the task feature is open; decided once, when the icon is made.
class Red2TaskIconPlane : public engine::Component {
 public:
  Red2TaskIconPlane() { wantsUpdate_ = false; }

  engine::Ref<engine::Button> mainBtn;

  // Total money below the task limit and the task switch on.
  static bool isOpen();

  void Awake() override;
  static void DescribeFields(engine::FieldTable<Red2TaskIconPlane>& f) {
    f.Field("mainBtn", &Red2TaskIconPlane::mainBtn);
  }
};

}  // namespace quvi::cashRedPacket
