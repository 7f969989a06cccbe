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

namespace {
// The reference screen. (Geometry far beyond the target upsets the software
// renderer, so the mask is not made larger than the screen it covers.)
constexpr float kCoverWidth = 1080 * 1.1f;
constexpr float kCoverHeight = 1920 * 1.1f;
}  // namespace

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
  // Cover the whole screen, centred like the window's panel, whatever the
  // mask layout's own rect says.
  engine::RectTransform* rect = mask->transform();
  rect->SetAnchors(engine::Vector2(0.5f, 0.5f), engine::Vector2(0.5f, 0.5f));
  rect->SetPivot(engine::Vector2(0.5f, 0.5f));
  rect->SetSizeDelta(engine::Vector2(kCoverWidth, kCoverHeight));
  rect->SetAnchoredPosition(engine::Vector2(0, 0));
  rect->SetLocalScale(1.f);
  rect->SetAsFirstSibling();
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
