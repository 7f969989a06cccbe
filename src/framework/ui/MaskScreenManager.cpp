#include "framework/ui/MaskScreenManager.h"

#include "framework/ui/UICtrlBase.h"
#include "framework/ui/WindowBase.h"
#include "platform/assets/Instantiate.h"
#include "platform/assets/LayoutAsset.h"
#include "platform/assets/Resources.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace framework {

MaskScreenManager& MaskScreenManager::GetInstance() {
  static MaskScreenManager instance;
  return instance;
}

void MaskScreenManager::Show(WindowBase* window, float alpha) {
  if (!goAutoMask) goAutoMask = engine::Resources::LoadLayout(MaskAsset);
  if (!goAutoMask) {
    engine::Debug::LogError(std::string("MaskScreenManager: mask layout \"") + MaskAsset + "\" is missing");
    return;
  }
  AttachEvent(window, alpha);
}

void MaskScreenManager::AttachEvent(WindowBase* window, float alpha) {
  if (!window || !window->CtrlBase() || !window->panelRoot() || !goAutoMask) return;
  std::string error;
  engine::Ref<engine::GameObject> mask = engine::Instantiate(*goAutoMask, window->panelRoot()->transform(), &error);
  if (!mask) {
    engine::Debug::LogError("MaskScreenManager: " + error);
    return;
  }
  mask->transform()->SetAsFirstSibling();
  mask->SetName(MaskName);
  if (auto* image = mask->GetComponent<engine::Image>()) image->SetColor(engine::Color(0, 0, 0, alpha));
  if (auto* button = mask->GetComponent<engine::Button>()) {
    std::weak_ptr<WindowBase> weak = window->weak_from_this();
    button->onClick.AddListener([weak] {
      if (auto w = weak.lock()) w->OnClickMaskArea();
    });
  }
}

}  // namespace framework
