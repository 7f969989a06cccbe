/*
 * Keeps the list of enabled canvases and fits root canvases to the screen. Scale and the
 * world-to-screen mapping are taken from the topmost canvas, so a nested canvas gives the same
 * answers as its root. UpdateRootTransform combines that scale with the camera's, if there is one,
 * to set the size, scale and position of the root.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Screen.h"
#include "platform/ui/Camera.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFields.h"

namespace engine {
namespace {
std::vector<Canvas*>& Registry() {
  static std::vector<Canvas*> r;
  return r;
}
}  // namespace

REGISTER_COMPONENT(Canvas);

void Canvas::DescribeFields(FieldTable<Canvas>& f) {
  f.Setter("renderMode", [](Canvas& c, const nlohmann::ordered_json& v) {
     c.renderMode = ui_fields::Enum<RenderMode>(v, {"ScreenSpaceOverlay", "ScreenSpaceCamera"});
   })
      .Field("worldCamera", &Canvas::worldCamera)
      .Field("sortingOrder", &Canvas::sortingOrder)
      .Field("overrideSorting", &Canvas::overrideSorting);
}

const std::vector<Canvas*>& Canvas::all() { return Registry(); }

void Canvas::OnEnable() {
  Registry().push_back(this);
  if (isRootCanvas()) UpdateRootTransform();
}

void Canvas::OnDisable() { std::erase(Registry(), this); }

bool Canvas::isRootCanvas() const {
  GameObject* p = gameObject()->parent();
  return !p || !p->GetComponentInParent<Canvas>();
}

Canvas* Canvas::rootCanvas() {
  Canvas* root = this;
  // Walks to the top without stopping at the first canvas found, so the outermost one wins.
  for (GameObject* p = gameObject()->parent(); p; p = p->parent())
    if (auto* c = p->GetComponent<Canvas>()) root = c;
  return root;
}

float Canvas::scaleFactor() {
  Canvas* root = rootCanvas();
  if (root != this) return root->scaleFactor();
  auto* scaler = GetComponent<CanvasScaler>();
  scale_ = scaler ? scaler->ScaleFor(Screen::width(), Screen::height())
                  : CanvasScaler::ScaleFor({1080, 1920}, 0, Screen::width(), Screen::height());
  return scale_;
}

Affine2D Canvas::worldToScreen() {
  Canvas* root = rootCanvas();
  Camera* cam = root->renderMode == RenderMode::ScreenSpaceCamera ? root->worldCamera.get() : nullptr;
  const float h = float(Screen::height());
  // Without a camera, world units are already pixels, and only y is flipped: y becomes h - y.
  if (!cam) return {1, 0, 0, -1, 0, h};
  float k = cam->pixelsPerUnit();
  Vector2 c = cam->center();
  // The same mapping as Camera::WorldToScreenPoint, multiplied out into a matrix.
  return {k, 0, 0, -k, Screen::width() / 2.f - c.x * k, h / 2.f + c.y * k};
}

void Canvas::UpdateRootTransform() {
  if (!isRootCanvas()) return;
  RectTransform* t = transform();
  float s = scaleFactor();
  Vector2 size{Screen::width() / s, Screen::height() / s};
  Camera* cam = renderMode == RenderMode::ScreenSpaceCamera ? worldCamera.get() : nullptr;
  // On a 540x960 screen with s = 0.5 the size is 1080x1920. An overlay is scaled by 0.5; a camera
  // at 50 pixels per unit gives 0.01, so the width is 10.8 units, again 540 pixels.
  float worldScale = cam ? s / cam->pixelsPerUnit() : s;
  Vector2 centre = cam ? cam->center() : Vector2(Screen::width() / 2.f, Screen::height() / 2.f);
  t->SetAnchors(Vector2::half(), Vector2::half());
  t->SetPivot(Vector2::half());
  t->SetSizeDelta(size);
  t->SetLocalRotation(0);
  // Divides out the parent's scale so that the world scale comes out as worldScale; a zero axis is
  // left undivided.
  Vector2 parentScale = t->parent() ? t->parent()->lossyScale() : Vector2::one();
  t->SetLocalScale(Vector2(parentScale.x != 0 ? worldScale / parentScale.x : worldScale,
                           parentScale.y != 0 ? worldScale / parentScale.y : worldScale));
  t->SetPosition(centre);
}

}  // namespace engine
