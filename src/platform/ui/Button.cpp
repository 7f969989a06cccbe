/*
 * Turns a click, or a direct Press call, into onClick while the button is active, enabled and
 * interactable.
 */
#include "platform/ui/Button.h"

#include "platform/core/ComponentRegistry.h"

namespace engine {

REGISTER_COMPONENT(Button);

void Button::DescribeFields(FieldTable<Button>& f) { DescribeSelectable(f); }

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::Press() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
}

}  // namespace engine
