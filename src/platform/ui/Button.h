#pragma once
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace engine {

template <class T>
class FieldTable;

// A control that fires onClick when pressed and released on it while
// interactable; shrinks to 0.95 while held.
class Button : public Selectable, public IPointerClickHandler {
 public:
  Button() { pressScale = 0.95f; }
  UIEvent<> onClick;
  void OnPointerClick(PointerEventData& e) override;
  // Fires onClick as a tap would (when interactable).
  void Press();
  static void DescribeFields(FieldTable<Button>& f);
};

}  // namespace engine
