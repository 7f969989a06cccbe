/*
 * Shows how a window is built on the framework: the control class names its widgets in
 * DescribeFields, and OnLoadSuccess fetches that control, fills it and connects its events. Both
 * buttons close the window through GameUIManager, and Dispose takes the event handler off again.
 */
#include "framework/components/ExampleWindow.h"

#include "framework/ui/GameUIManager.h"
#include "framework/ui/WindowRegistry.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace framework {

REGISTER_COMPONENT(ExampleUICtrl);
REGISTER_WINDOW(ExampleWindow);

FEvent<> ExampleWindow::ExampleFEvent;

void ExampleUICtrl::DescribeFields(engine::FieldTable<ExampleUICtrl>& f) {
  DescribeBaseFields(f);
  f.Field("txtLv", &ExampleUICtrl::txtLv).Field("closeBtn", &ExampleUICtrl::closeBtn).Field("okBtn", &ExampleUICtrl::okBtn);
}

void ExampleWindow::OnLoadSuccess() {
  WindowBase::OnLoadSuccess();
  mCtrl = Ctrl<ExampleUICtrl>();
  if (!mCtrl) return;
  int level = 20;
  // The level stays 20 when the window is opened without ExampleOpenParams.
  if (auto* params = OpenParam<ExampleOpenParams>()) level = params->level;
  if (mCtrl->txtLv) mCtrl->txtLv->SetText(std::to_string(level));
  mCtrl->AutoRelease(ExampleFEvent.Subscribe({this, &ExampleWindow::ExampleEventExecute}));
  // The lambda captures nothing and asks the manager by type, so it holds no pointer to this
  // window.
  auto close = [] { GameUIManager::GetInstance()->CloseUI<ExampleWindow>(); };
  if (mCtrl->closeBtn) mCtrl->closeBtn->onClick.AddListener(close);
  if (mCtrl->okBtn) mCtrl->okBtn->onClick.AddListener(close);
}

void ExampleWindow::Dispose() {
  WindowBase::Dispose();
  // The handler must name the same object and method as the one subscribed in OnLoadSuccess.
  ExampleFEvent.RemoveEventHandler({this, &ExampleWindow::ExampleEventExecute});
}

void ExampleWindow::ExampleEventExecute() { engine::Debug::Log("ExampleEvent"); }

}  // namespace framework
