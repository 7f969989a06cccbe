#pragma once
#include <any>
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "redpacket/core/Red2TipsWindowParameterBase.h"

namespace engine {
class Button;
class RectTransform;
class Text;
template <class T>
class FieldTable;
}

namespace quvi::cashRedPacket {

// Controls of the tips dialog layout "UI/Red2TipsWindow".
class Red2TipsWindowCtrl : public engine::Component {
 public:
  Red2TipsWindowCtrl() { wantsUpdate_ = false; }
  engine::Ref<engine::Text> tipsText;
  engine::Ref<engine::Button> confirmBtn;
  engine::Ref<engine::Text> tipsTitle;
  engine::Ref<engine::Text> confirmText;
  engine::Ref<engine::Button> closeBtn;
  // The panel that scales in and out.
  engine::Ref<engine::RectTransform> panel;
  static void DescribeFields(engine::FieldTable<Red2TipsWindowCtrl>& f);
};

// A modal message with a confirm button (runs the parameter's action) and a
// close button (does not). One dialog at a time: opening it while it is open
// keeps the open one and its text.
class Red2TipsWindow : public engine::Component {
 public:
  Red2TipsWindow() { wantsUpdate_ = false; }

  static Red2TipsWindow* Open(Red2TipsWindowParameterBase parameter);
  static Red2TipsWindow* Current();
  // The window managers' way in: the dialog opened by its class name with a
  // Red2TipsWindowParameterBase record (or none); false for another record.
  static bool OpenFromRecord(const std::any& parameter);
  static bool IsOpen() { return Current() != nullptr; }

  void OnLoadSuccess();
  void Close();
  const Red2TipsWindowParameterBase& parameter() const { return parameter_; }
  Red2TipsWindowCtrl* ctrl() const;

  void OnDestroy() override;

 private:
  Red2TipsWindowParameterBase parameter_;
  bool closing_ = false;
};

}  // namespace quvi::cashRedPacket
