#pragma once
#include "framework/ui/UICtrlBase.h"
#include "platform/core/Ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace framework {

// A controller for simple windows that need only a title or message and a
// close button (both optional in the layout).
class SimpleWindowCtrl : public UICtrlBase {
 public:
  engine::Ref<engine::Text> label;
  engine::Ref<engine::Button> closeBtn;
  static void DescribeFields(engine::FieldTable<SimpleWindowCtrl>& f);
};

}  // namespace framework
