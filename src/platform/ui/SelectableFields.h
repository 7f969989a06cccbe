/*
 * Describes the layout fields that controls have in common, on a table for the concrete type T.
 * Selectable.h includes this at its end, because the template body needs the complete class.
 */
#pragma once
#include "platform/core/ComponentRegistry.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIFields.h"

namespace engine {

// Layout fields every control shares.
template <class T>
void Selectable::DescribeSelectable(FieldTable<T>& f) {
  using J = nlohmann::ordered_json;
  // Goes through the setter, so a changed value repaints the control and turning it off ends a
  // press. The setters below only store their value and do not repaint.
  f.Setter("interactable", [](T& s, const J& v) { s.SetInteractable(v.get<bool>()); })
      .Setter("transition", [](T& s, const J& v) {
        s.transition = ui_fields::Enum<Transition>(v, {"None", "ColorTint"});
      })
      .Setter("normalColor", [](T& s, const J& v) { s.colors.normalColor = ui_fields::ColorValue(v); })
      .Setter("pressedColor", [](T& s, const J& v) { s.colors.pressedColor = ui_fields::ColorValue(v); })
      .Setter("disabledColor", [](T& s, const J& v) { s.colors.disabledColor = ui_fields::ColorValue(v); })
      .Setter("pressScale", [](T& s, const J& v) { s.pressScale = ui_fields::Number(v); })
      .Setter("greyWhenDisabled", [](T& s, const J& v) { s.greyWhenDisabled = v.get<bool>(); });
  // A base-class member, seen as a member of T.
  f.Field("targetGraphic", static_cast<Ref<Graphic> T::*>(&T::targetGraphic));
}

}  // namespace engine
