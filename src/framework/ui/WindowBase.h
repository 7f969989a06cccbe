#pragma once
#include <functional>
#include <memory>
#include <string>

#include "framework/ui/EWindowPriority.h"
#include "framework/ui/UIOpenWindowParameterBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace framework {

class UICtrlBase;

// Base of every window. A window is a plain object; its class name names its
// layout ("UI/" + class name), whose root carries the window's controller.
// Windows open and close through GameUIManager, which builds them in two
// phases so the steps run in this order:
//   1. the C++ constructor (member defaults only: the layout is not loaded yet);
//   2. StartLoad: the layout is built, the controller found, the layer and the
//      open animation set, then OnLoadSuccess() and RefreshData() run;
//   3. OnCreate(): the window's own construction steps, which may use the
//      controller that OnLoadSuccess stored.
// Overrides of OnLoadSuccess, OnClose and Dispose call the base operation.
class WindowBase : public std::enable_shared_from_this<WindowBase> {
 public:
  WindowBase() = default;
  virtual ~WindowBase() = default;
  WindowBase(const WindowBase&) = delete;
  WindowBase& operator=(const WindowBase&) = delete;

  // The layout name: the class name unless a window names another.
  virtual std::string LayoutName() const { return className_; }

  // Stores the name and parameters and builds the layout; false (logged, with
  // nothing left behind) when the layout is missing or has no controller.
  virtual bool StartLoad(const std::string& UIName, std::shared_ptr<UIOpenWindowParameterBase> param);
  virtual void RefreshData() {}
  // Base: shows the dimming mask when the controller asks for one.
  virtual void OnLoadSuccess();
  // The window's own construction steps (after OnLoadSuccess and RefreshData).
  virtual void OnCreate() {}
  // Runs the close action once, stops input, leaves the registry and disposes.
  virtual void OnClose();
  // Hides the layout: at once, or after the Scale close animation.
  virtual void Dispose();

  void SetOpenOrder(int openOrder);
  // Replace any earlier one.
  void AddMaskClickAction(std::function<void()> action) { ClickMaskAcion = std::move(action); }
  void AddCloseAction(std::function<void()> action) { CloseAction = std::move(action); }
  void OnClickMaskArea() {
    if (ClickMaskAcion) ClickMaskAcion();
  }
  EWindowAnim GetWindowOpenAnim() const;
  EWindowAnim GetWindowCloseAnim() const;

  UICtrlBase* CtrlBase() const;
  // The controller as its own class (null when it is another class).
  template <class C>
  C* Ctrl() const {
    return dynamic_cast<C*>(CtrlBase());
  }
  // The open parameters as their own class (null when absent or another class).
  template <class P>
  P* OpenParam() const {
    return dynamic_cast<P*>(mOpenParam.get());
  }

  const std::string& className() const { return className_; }
  engine::GameObject* panelRoot() const { return mPanelRoot.get(); }
  engine::GameObject* animRoot() const { return mAnimRoot.get(); }
  const std::string& uiName() const { return mStrUIName; }
  int openOrder() const { return mOpenOrder; }
  int sortingLayer() const { return mSortingLayer; }
  // The canvas order that draws this window: layer first, then open order.
  static int SortingOrderFor(int layer, int openOrder) { return layer * kLayerSpan + openOrder; }
  static constexpr int kLayerSpan = 1000000;

 protected:
  engine::Ref<engine::GameObject> mPanelRoot;
  engine::Ref<engine::GameObject> mAnimRoot;
  std::string mStrUIName;
  engine::Ref<UICtrlBase> mCtrlBase;
  int mOpenOrder = 0;
  int mSortingLayer = 0;
  std::shared_ptr<UIOpenWindowParameterBase> mOpenParam;
  std::function<void()> ClickMaskAcion;
  std::function<void()> CloseAction;

 private:
  friend class GameUIManager;
  // Steps 3 to 7 of opening, once the layout was found.
  bool BuildFrom(const std::string& assetPath);
  std::string className_;
};

}  // namespace framework
