#pragma once
#include "platform/core/Component.h"
#include "platform/core/Vector2.h"

namespace engine {

template <class T>
class FieldTable;

// The 2D view of world-space canvases: its object's position is the centre
// of the view, orthographicSize half the view's height in world units.
class Camera : public Component {
 public:
  Camera() { wantsUpdate_ = false; }
  float orthographicSize = 9.6f;

  // The camera tagged "MainCamera", else the first one; null when none.
  static Camera* main();
  Vector2 center() const;
  // Screen pixels per world unit.
  float pixelsPerUnit() const;
  // Screen points are window pixels with y down.
  Vector2 WorldToScreenPoint(Vector2 world) const;
  Vector2 ScreenToWorldPoint(Vector2 screen) const;

  static void DescribeFields(FieldTable<Camera>& f);
};

}  // namespace engine
