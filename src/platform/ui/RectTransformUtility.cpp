/*
 * Converts points between window pixels, world space and a rectangle's local space. The rectangle
 * functions look up the canvas camera when none is given, so null there does not yet mean an
 * overlay. A local point goes through world space and then the inverse of the rectangle's matrix.
 */
#include "platform/ui/RectTransformUtility.h"

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace engine::RectTransformUtility {

Vector2 WorldToScreenPoint(const Camera* cam, Vector2 w) {
  if (cam) return cam->WorldToScreenPoint(w);
  // Without a camera only y flips: at height 1080, y 100 becomes 980. The reverse conversion uses
  // the same formula.
  return {w.x, float(Screen::height()) - w.y};
}

Vector2 ScreenToWorldPoint(const Camera* cam, Vector2 s) {
  if (cam) return cam->ScreenToWorldPoint(s);
  return {s.x, float(Screen::height()) - s.y};
}

Camera* CameraOf(const RectTransform* rect) {
  if (!rect) return nullptr;
  Canvas* c = rect->gameObject()->GetComponentInParent<Canvas>();
  if (!c) return nullptr;
  Canvas* root = c->rootCanvas();
  return root->renderMode == Canvas::RenderMode::ScreenSpaceCamera ? root->worldCamera.get() : nullptr;
}

bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screen,
                                        const Camera* cam, Vector2& world) {
  if (!rect) return false;
  world = ScreenToWorldPoint(cam ? cam : CameraOf(rect), screen);
  return true;
}

bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screen,
                                        const Camera* cam, Vector2& local) {
  if (!rect) return false;
  Affine2D m = rect->localToWorldMatrix();
  // A zero scale, for example, leaves the matrix without an inverse; local then stays unwritten.
  if (m.Determinant() == 0) return false;
  local = m.Inverse().Apply(ScreenToWorldPoint(cam ? cam : CameraOf(rect), screen));
  return true;
}

bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screen, const Camera* cam) {
  Vector2 local;
  // A null rect already fails in the conversion, so rect->rect() is not reached.
  return ScreenPointToLocalPointInRectangle(rect, screen, cam, local) && rect->rect().Contains(local);
}

}  // namespace engine::RectTransformUtility
