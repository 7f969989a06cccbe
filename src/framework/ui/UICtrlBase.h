#pragma once
#include <functional>
#include <string>
#include <vector>

#include "framework/events/UIFEventAutoRelease.h"
#include "framework/ui/EWindowPriority.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Ref.h"
#include "platform/ui/Canvas.h"

namespace framework {

// The controller on a window layout's root: the window's canvas and display
// settings (layer, open and close animations, dimming mask). Each window X has
// a controller XCtrl deriving from this, whose fields are the layout's
// controls, bound by path in the layout:
//
//   class ShopWindowCtrl : public UICtrlBase {
//    public:
//     engine::Ref<engine::Button> closeBtn;
//     static void DescribeFields(engine::FieldTable<ShopWindowCtrl>& f) {
//       DescribeBaseFields(f);
//       f.Field("closeBtn", &ShopWindowCtrl::closeBtn);
//     }
//   };
//   REGISTER_COMPONENT(ShopWindowCtrl);   // in ShopWindowCtrl.cpp
class UICtrlBase : public UIFEventAutoRelease {
 public:
  engine::Ref<engine::Canvas> ctrlCanvas;
  EWindowPriority WindowPriority = EWindowPriority::UILayer0;
  EWindowAnim WindowOpenAnim = EWindowAnim::None;
  float OpenAnimTime = 0.25f;
  EWindowAnim WindowCloseAnim = EWindowAnim::None;
  float CloseAnimTime = 0.25f;
  std::vector<std::function<void()>> updateAction;
  bool m_UseMask = false;
  float m_MaskAlpha = 0.75f;

  // Takes (or adds) the canvas, then binds the controls.
  void Awake() override;
  void Update() override;
  // Runs once per frame from now on; there is no removal.
  void AddUpdateAction(std::function<void()> action);
  virtual void BindControls() {}

  // The layout fields every controller has: WindowPriority (a value such as
  // 15 or a name such as "UILayer20"), WindowOpenAnim and WindowCloseAnim
  // (0/1 or "None"/"Scale"), OpenAnimTime, CloseAnimTime, m_UseMask, m_MaskAlpha.
  template <class T>
  static void DescribeBaseFields(engine::FieldTable<T>& f) {
    f.Setter("WindowPriority", [](T& c, const nlohmann::ordered_json& v) { c.WindowPriority = ParsePriority(v); })
        .Setter("WindowOpenAnim", [](T& c, const nlohmann::ordered_json& v) { c.WindowOpenAnim = ParseAnim(v); })
        .Setter("WindowCloseAnim", [](T& c, const nlohmann::ordered_json& v) { c.WindowCloseAnim = ParseAnim(v); })
        .Setter("OpenAnimTime", [](T& c, const nlohmann::ordered_json& v) { c.OpenAnimTime = v.get<float>(); })
        .Setter("CloseAnimTime", [](T& c, const nlohmann::ordered_json& v) { c.CloseAnimTime = v.get<float>(); })
        .Setter("m_UseMask", [](T& c, const nlohmann::ordered_json& v) { c.m_UseMask = v.get<bool>(); })
        .Setter("m_MaskAlpha", [](T& c, const nlohmann::ordered_json& v) { c.m_MaskAlpha = v.get<float>(); });
  }
  static void DescribeFields(engine::FieldTable<UICtrlBase>& f) { DescribeBaseFields(f); }

  // Throw std::invalid_argument for a value that names no layer or animation.
  static EWindowPriority ParsePriority(const nlohmann::ordered_json& value);
  static EWindowAnim ParseAnim(const nlohmann::ordered_json& value);
};

}  // namespace framework
