#pragma once
#include <vector>

#include "platform/core/Vector2.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Rect.h"

namespace engine {

class Canvas;
class Graphic;
class RectTransform;

// Draws every canvas (by sorting order, then hierarchy order; within one,
// depth-first in sibling order) and answers raycasts over the same tree, so
// what a player taps is what they see: clips of masks, canvas group alpha
// and blocksRaycasts apply to both.
class UIRenderer {
 public:
  static UIRenderer& Get();

  // Sizes root canvases to the screen (before layout).
  void UpdateCanvases();
  void Render();
  // The topmost raycast target under a screen point (window pixels, y down).
  Graphic* Raycast(Vector2 screenPoint);
  // Graphics drawn in the last Render.
  int drawnGraphics() const { return drawn_; }

  // Canvases that start a draw pass, in draw order (refreshed by Render and Raycast).
  const std::vector<Canvas*>& sortedCanvases();

 private:
  struct State {
    Affine2D m;
    Rect parentRect;
    float alpha = 1;
    bool blocks = true;
    bool clipOn = false;
    RectInt clip;
    float pixelScale = 1;
  };
  enum class Mode { Draw, Raycast };
  void Walk(RectTransform* t, const State& s, Canvas* start, Mode mode);
  void WalkCanvas(Canvas* c, Mode mode);

  std::vector<Canvas*> sorted_;
  int drawn_ = 0;
  Vector2 rayPoint_;
  Graphic* rayHit_ = nullptr;
};

}  // namespace engine
