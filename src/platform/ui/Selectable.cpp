/*
 * Keeps a control's look in step with whether it can be used and whether it is pressed. Handlers
 * and setters change the state and then call ApplyState, which works out tint, grey and scale from
 * it. Update compares the last shown state with the current one to catch changes in canvas groups.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace engine {

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = Ref<Graphic>(GetComponent<Graphic>());
}

void Selectable::SetInteractable(bool on) {
  if (on == interactable_) return;
  interactable_ = on;
  if (!on) pressed_ = false;
  ApplyState();
}

bool Selectable::IsInteractable() const {
  return interactable_ && CanvasGroup::AllowsInteraction(gameObject());
}

void Selectable::OnEnable() {
  shownInteractable_ = !IsInteractable();  // force the first ApplyState to paint
  ApplyState();
}

void Selectable::OnDisable() {
  pressed_ = false;
  ApplyState();
}

void Selectable::Update() {
  // Canvas groups above may change without telling us.
  if (IsInteractable() != shownInteractable_) ApplyState();
}

void Selectable::ApplyState() {
  bool on = IsInteractable();
  bool changedInteractable = on != shownInteractable_;
  shownInteractable_ = on;
  if (Graphic* g = targetGraphic.get(); g && transition == Transition::ColorTint) {
    Color c = !on ? colors.disabledColor : (pressed_ ? colors.pressedColor : colors.normalColor);
    g->SetTint(c);
  }
  // The children are walked only on a change, so a graphic added later is not greyed until the
  // next one.
  if (changedInteractable && greyWhenDisabled) {
    for (Graphic* g : gameObject()->GetComponentsInChildren<Graphic>(true)) g->SetGreyed(!on);
  }
  RectTransform* t = transform();
  bool wantScaled = pressed_ && on && pressScale != 1 && isActiveAndEnabled();
  // The scale is saved once per press: with pressScale 0.9, a repeated call stays at 0.9 instead
  // of reaching 0.81.
  if (wantScaled && !scaled_) {
    baseScale_ = t->localScale();
    t->SetLocalScale(baseScale_ * pressScale);
    scaled_ = true;
  } else if (!wantScaled && scaled_) {
    t->SetLocalScale(baseScale_);
    scaled_ = false;
  }
}

void Selectable::OnPointerDown(PointerEventData&) {
  if (!IsInteractable()) return;
  pressed_ = true;
  ApplyState();
}

void Selectable::OnPointerUp(PointerEventData&) {
  // Cleared without asking IsInteractable, since a control can become blocked while held.
  pressed_ = false;
  ApplyState();
}

}  // namespace engine
