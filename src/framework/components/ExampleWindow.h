#pragma once
#include <memory>

#include "framework/events/FEvent.h"
#include "framework/ui/UICtrlBase.h"
#include "framework/ui/UIOpenWindowParameterBase.h"
#include "framework/ui/WindowBase.h"
#include "platform/core/Ref.h"

namespace engine {
class Text;
class Button;
}  // namespace engine

namespace framework {

struct UIConst {
  static constexpr const char* ExampleWindow = "ExampleWindow";
};

class ExampleOpenParams : public UIOpenWindowParameterBase {
 public:
  int level = 20;
};

class ExampleUICtrl : public UICtrlBase {
 public:
  engine::Ref<engine::Text> txtLv;
  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::Button> okBtn;
  static void DescribeFields(engine::FieldTable<ExampleUICtrl>& f);
};

// The window framework's sample window: shows a level, listens to its event
// while open and closes from its buttons.
class ExampleWindow : public WindowBase {
 public:
  static FEvent<> ExampleFEvent;

  std::string LayoutName() const override { return UIConst::ExampleWindow; }
  void OnLoadSuccess() override;
  void Dispose() override;
  void ExampleEventExecute();

  ExampleUICtrl* mCtrl = nullptr;
};

}  // namespace framework
