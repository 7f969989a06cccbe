/*
 * Starts the sample window from a scene component. The extra load path is set before OpenUI so
 * that it is already in place when the window is opened.
 */
#include "framework/components/UIFrameworkDemoStart.h"

#include "framework/components/ExampleWindow.h"
#include "framework/ui/GameUIManager.h"
#include "framework/ui/ResourcesMgr.h"
#include "platform/core/ComponentRegistry.h"

namespace framework {

REGISTER_COMPONENT(UIFrameworkDemoStart);

void UIFrameworkDemoStart::Start() {
  ResourcesMgr::GetInstance()->SetLoadExtraPath("UI/");
  GameUIManager::GetInstance()->OpenUI<ExampleWindow>();
}

}  // namespace framework
