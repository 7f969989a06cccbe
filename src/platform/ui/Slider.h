/*
 * Holds the state of a slider whose value changes only through methods that clamp it, while its
 * rects, direction and event are public fields that code sets directly. Writing those fields moves
 * nothing by itself; the rects follow at the next enable or value update.
 */
#pragma once
#include "platform/core/Ref.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace engine {

class RectTransform;
template <class T>
class FieldTable;

// A value between min and max shown by a fill rect and a handle, set by
// code or by pressing and dragging along it.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  // The order must match the name list in DescribeFields, which turns a name into its index.
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
  Slider() { pressScale = 1; }

  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  Direction direction = Direction::LeftToRight;
  // Receives the new value, and only when SetValue, SetNormalizedValue or a drag really changed
  // it.
  UIEvent<float> onValueChanged;

  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  void SetRange(float min, float max);
  bool wholeNumbers() const { return whole_; }
  void SetWholeNumbers(bool on);
  float value() const { return value_; }
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float normalizedValue() const;
  void SetNormalizedValue(float n);

  void OnEnable() override;
  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnInitializePotentialDrag(PointerEventData& e) override {}
  static void DescribeFields(FieldTable<Slider>& f);

 private:
  void Set(float v, bool notify);
  void UpdateVisuals();
  void UpdateDrag(const PointerEventData& e);
  float min_ = 0, max_ = 1, value_ = 0;
  bool whole_ = false;
};

}  // namespace engine
