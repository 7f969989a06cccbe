#pragma once
#include "platform/core/Vector2.h"

namespace engine {

class Camera;
class RectTransform;

// Conversions between screen points (window pixels, y down, as Input gives
// them) and the UI. A null camera means a screen-space overlay canvas.
namespace RectTransformUtility {

Vector2 WorldToScreenPoint(const Camera* cam, Vector2 world);
Vector2 ScreenToWorldPoint(const Camera* cam, Vector2 screen);
// The point in rect's local space; false when the rect is degenerate.
bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screen,
                                        const Camera* cam, Vector2& local);
bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screen,
                                        const Camera* cam, Vector2& world);
bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screen,
                                  const Camera* cam = nullptr);
// The camera the rect's canvas draws through (null for overlay canvases).
Camera* CameraOf(const RectTransform* rect);

}  // namespace RectTransformUtility
}  // namespace engine
