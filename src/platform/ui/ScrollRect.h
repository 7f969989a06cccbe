#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/Rect.h"
#include "platform/ui/UIEvent.h"

namespace engine {

class RectTransform;
template <class T>
class FieldTable;

// A list that scrolls its content inside a viewport by dragging, with
// inertia after release and elastic ends (or clamped, or unrestricted).
// Put a RectMask2D on the viewport to clip it.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  Ref<RectTransform> content;
  // The visible area; this object's rect when null.
  Ref<RectTransform> viewport;
  bool horizontal = false;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;
  float scrollSensitivity = 40;
  UIEvent<Vector2> onValueChanged;

  Vector2 velocity() const { return velocity_; }
  void SetVelocity(Vector2 v) { velocity_ = v; }
  void StopMovement() { velocity_ = {}; }
  bool dragging() const { return dragging_; }

  // 0..1 on each axis: x 0 left, 1 right; y 0 bottom, 1 top.
  Vector2 normalizedPosition();
  void SetNormalizedPosition(Vector2 p);
  float horizontalNormalizedPosition() { return normalizedPosition().x; }
  float verticalNormalizedPosition() { return normalizedPosition().y; }
  void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
  void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }

  void LateUpdate() override;
  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void OnScroll(Vector2 delta) override;
  void OnDisable() override;
  static void DescribeFields(FieldTable<ScrollRect>& f);

 private:
  RectTransform* viewRect() const;
  void UpdateBounds();
  Vector2 CalculateOffset(Vector2 delta) const;
  void SetContentAnchoredPosition(Vector2 p);
  void SetNormalizedPosition(float value, int axis);
  bool LocalCursor(const PointerEventData& e, Vector2& out) const;

  Rect viewBounds_, contentBounds_, prevViewBounds_, prevContentBounds_;
  Vector2 velocity_, prevPosition_, pointerStart_, contentStart_;
  bool dragging_ = false;
  bool hasPrev_ = false;
};

}  // namespace engine
