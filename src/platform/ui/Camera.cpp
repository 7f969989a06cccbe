/*
 * Picks the camera in use and converts between world units with y up and window pixels with y
 * down. Both conversions share center and pixelsPerUnit, so they undo each other.
 */
#include "platform/ui/Camera.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Screen.h"
#include "platform/ui/RectTransform.h"

namespace engine {

REGISTER_COMPONENT(Camera);

void Camera::DescribeFields(FieldTable<Camera>& f) { f.Field("orthographicSize", &Camera::orthographicSize); }

Camera* Camera::main() {
  Camera* first = nullptr;
  Camera* tagged = nullptr;
  GameObject::VisitAll(false, [&](GameObject& g) {
    // A tagged camera wins over an untagged one found earlier.
    if (auto* c = g.GetComponent<Camera>(); c && c->enabled()) {
      if (!first) first = c;
      if (g.CompareTag("MainCamera")) {
        tagged = c;
        return true;
      }
    }
    return false;
  });
  return tagged ? tagged : first;
}

Vector2 Camera::center() const { return transform()->position(); }

float Camera::pixelsPerUnit() const {
  // A height of 1920 with size 9.6 gives 100 pixels per unit; a size of zero or less falls back to
  // 1, which keeps ScreenToWorldPoint from dividing by zero.
  return orthographicSize > 0 ? float(Screen::height()) / (2 * orthographicSize) : 1.f;
}

Vector2 Camera::WorldToScreenPoint(Vector2 w) const {
  Vector2 c = center();
  float k = pixelsPerUnit();
  return {(w.x - c.x) * k + Screen::width() / 2.f, Screen::height() / 2.f - (w.y - c.y) * k};
}

Vector2 Camera::ScreenToWorldPoint(Vector2 s) const {
  Vector2 c = center();
  float k = pixelsPerUnit();
  return {(s.x - Screen::width() / 2.f) / k + c.x, (Screen::height() / 2.f - s.y) / k + c.y};
}

}  // namespace engine
