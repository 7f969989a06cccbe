/*
 * Clamps a number to a range, shows it as anchors on a fill and a handle, and turns pointer
 * positions back into that number. Code, loaded fields and drags all end in Set, which clamps,
 * rounds, redraws and then fires the event if asked to. Drawing works from normalizedValue, and a
 * drag goes the opposite way through SetNormalizedValue.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ComponentRegistry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace engine {

REGISTER_COMPONENT(Slider);

void Slider::DescribeFields(FieldTable<Slider>& f) {
  using J = nlohmann::ordered_json;
  DescribeSelectable(f);
  // Setters clamp against the range in force at that moment: a value of 50 applied before a
  // maxValue of 100 is cut to the default maximum 1, so the range has to come first.
  f.Field("fillRect", &Slider::fillRect)
      .Field("handleRect", &Slider::handleRect)
      .Setter("direction", [](Slider& s, const J& v) {
        s.direction = ui_fields::Enum<Direction>(v, {"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"});
      })
      .Setter("minValue", [](Slider& s, const J& v) { s.SetRange(ui_fields::Number(v), s.max_); })
      .Setter("maxValue", [](Slider& s, const J& v) { s.SetRange(s.min_, ui_fields::Number(v)); })
      .Setter("wholeNumbers", [](Slider& s, const J& v) { s.SetWholeNumbers(v.get<bool>()); })
      .Setter("value", [](Slider& s, const J& v) { s.SetValueWithoutNotify(ui_fields::Number(v)); });
}

void Slider::SetRange(float mn, float mx) {
  min_ = mn;
  max_ = mx;
  Set(value_, false);
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool on) {
  whole_ = on;
  Set(value_, false);
  UpdateVisuals();
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

float Slider::normalizedValue() const {
  // An empty range would divide by zero, so it reads as 0. A reversed range works: min 10, max 0
  // and value 2.5 give -7.5 / -10 = 0.75.
  if (max_ == min_) return 0;
  return std::clamp((value_ - min_) / (max_ - min_), 0.f, 1.f);
}

void Slider::SetNormalizedValue(float n) { SetValue(min_ + (max_ - min_) * std::clamp(n, 0.f, 1.f)); }

void Slider::Set(float v, bool notify) {
  // min_ may be above max_, and std::clamp is undefined when its low bound exceeds its high one.
  float lo = std::min(min_, max_), hi = std::max(min_, max_);
  v = std::clamp(v, lo, hi);
  if (whole_) v = std::round(v);
  // Compared after clamping and rounding, so dragging past an end or within one whole step fires
  // nothing.
  bool changed = v != value_;
  value_ = v;
  UpdateVisuals();
  if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  float n = normalizedValue();
  bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
  bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  int axis = vertical ? 1 : 0;
  auto set = [&](Vector2& v, float x) { (axis == 0 ? v.x : v.y) = x; };
  if (RectTransform* f = fillRect.get()) {
    Vector2 amin{0, 0}, amax{1, 1};
    // With n = 0.25 the fill spans 0 to 0.25 of its parent, or 0.75 to 1 when reversed.
    if (reverse) set(amin, 1 - n);
    else set(amax, n);
    f->SetAnchors(amin, amax);
  }
  if (RectTransform* h = handleRect.get()) {
    Vector2 amin{0, 0}, amax{1, 1};
    float p = reverse ? 1 - n : n;
    set(amin, p);
    set(amax, p);
    h->SetAnchors(amin, amax);
  }
}

void Slider::UpdateDrag(const PointerEventData& e) {
  // Anchors are fractions of the parent rect, so the pointer is measured in that same rect; in
  // another one the handle would drift away from it.
  RectTransform* area = fillRect ? fillRect->parent() : (handleRect ? handleRect->parent() : transform());
  if (!area) area = transform();
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(area, e.position, nullptr, local)) return;
  Rect r = area->rect();
  bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
  float n = vertical ? (r.height > 0 ? (local.y - r.yMin()) / r.height : 0)
                     : (r.width > 0 ? (local.x - r.xMin()) / r.width : 0);
  if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) n = 1 - n;
  SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (IsInteractable()) UpdateDrag(e);
}

void Slider::OnDrag(PointerEventData& e) {
  if (IsInteractable()) UpdateDrag(e);
}

}  // namespace engine
