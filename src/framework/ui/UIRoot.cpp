/*
 * Gives the canvas beside it a camera on Awake, which GameUIManager::UiCamera uses when none was
 * set there.
 */
#include "framework/ui/UIRoot.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"

namespace framework {

REGISTER_COMPONENT(UIRoot);

void UIRoot::Awake() {
  if (auto* canvas = GetComponent<engine::Canvas>())
    if (!canvas->worldCamera) canvas->worldCamera = engine::Camera::main();
}

}  // namespace framework
