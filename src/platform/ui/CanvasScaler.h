#pragma once
#include "platform/core/Component.h"
#include "platform/core/Vector2.h"

namespace engine {

template <class T>
class FieldTable;

// Scales a root canvas to the screen: with ScaleWithScreenSize the reference
// resolution (1080x1920) fits by width (match 0), height (match 1) or a
// logarithmic blend; ConstantPixelSize uses scaleFactor as is.
class CanvasScaler : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  CanvasScaler() { wantsUpdate_ = false; }

  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  Vector2 referenceResolution{1080, 1920};
  float matchWidthOrHeight = 0;
  float scaleFactor = 1;

  // Units to pixels for a screen of w x h pixels.
  float ScaleFor(int w, int h) const;
  static float ScaleFor(Vector2 reference, float match, int w, int h);
  static void DescribeFields(FieldTable<CanvasScaler>& f);
};

}  // namespace engine
