#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"
#include "platform/render/Color.h"
#include "platform/ui/EventInterfaces.h"

namespace engine {

class Graphic;
template <class T>
class FieldTable;

// Colours a control shows by state (multiplied into its target graphic).
struct ColorBlock {
  Color normalColor = Color::White();
  Color pressedColor{0.82f, 0.82f, 0.82f, 1};
  Color disabledColor{0.9f, 0.9f, 0.9f, 1};
};

// Base of controls: interactable (also gated by canvas groups above), a
// colour tint of the target graphic for pressed and disabled, an optional
// press scale, and grey graphics while disabled.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  enum class Transition { None, ColorTint };

  bool interactable() const { return interactable_; }
  void SetInteractable(bool on);
  // Interactable here and allowed by every canvas group above.
  bool IsInteractable() const;
  bool isPressed() const { return pressed_; }

  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  Ref<Graphic> targetGraphic;
  // Scale while pressed (1: none).
  float pressScale = 1;
  // Draw the graphics below in grey while not interactable.
  bool greyWhenDisabled = true;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;

  template <class T>
  static void DescribeSelectable(FieldTable<T>& f);

 protected:
  Selectable() = default;
  void ApplyState();

 private:
  bool interactable_ = true;
  bool pressed_ = false;
  bool shownInteractable_ = true;
  bool scaled_ = false;
  Vector2 baseScale_{1, 1};
};

}  // namespace engine

#include "platform/ui/SelectableFields.h"
