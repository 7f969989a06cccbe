#pragma once
#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"

namespace engine {

class GameObject;

// The pointer as the event system hands it to handlers. Positions are
// screen points (window pixels, y down).
struct PointerEventData {
  Vector2 position;
  Vector2 pressPosition;
  Vector2 delta;
  Ref<GameObject> pointerPress;     // got the down (or the click handler above the hit)
  Ref<GameObject> rawPointerPress;  // the object hit at the down
  Ref<GameObject> pointerDrag;      // gets the drag events
  Ref<GameObject> pointerCurrentRaycast;  // hit at the latest down or up
  bool dragging = false;
  bool eligibleForClick = false;
  int clickCount = 0;
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& e) = 0;
};
// Told when a press could become a drag (scroll views stop their inertia).
class IInitializePotentialDragHandler {
 public:
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& e) = 0;
};
// Mouse wheel (desktop): delta in wheel steps, y up.
class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(Vector2 delta) = 0;
};
// Keyboard focus (input fields).
class ISelectHandler {
 public:
  virtual ~ISelectHandler() = default;
  virtual void OnSelect() = 0;
  virtual void OnDeselect() = 0;
};

}  // namespace engine
