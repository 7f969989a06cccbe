#pragma once
#include <vector>

#include "game/GameLayout.h"
#include "platform/core/Ref.h"
#include "platform/core/Component.h"
#include "platform/render/Renderer.h"

namespace engine {
class RectTransform;
}

namespace game {

class PuzzleGraphic;

// The game screen's canvas: a 1080x1920 reference frame (origin at its centre, y up,
// positions as RectTransform anchored positions with centred anchors) fitted into the
// window, drawn over the background gradient in hierarchy order. It draws inside the UI
// toolkit's frame through a screen layer (child object "ScreenLayer") on a canvas below
// every window.
class PuzzleCanvas : public engine::Component {
 public:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  const GameLayout& layout() const { return layout_; }
  // Window pixels of a point given in this canvas's frame (y up, centre origin).
  Vec2 canvasToWindow(Vec2 p) const;
  Vec2 windowToCanvas(Vec2 w) const;
  // Position of `t`'s centre in this canvas's frame.
  Vec2 canvasPosition(const engine::RectTransform* t) const;
  // Converts a position in this canvas's frame into `parent`'s local frame.
  Vec2 canvasToLocal(const engine::RectTransform* parent, Vec2 p) const;

  void Draw();
  // Re-reads the window size and the band kept free at the top (the layout follows
  // the screen shape and the head-up planes).
  void Refit();
  // Refits when the window or the top band changed since the last fit.
  void EnsureFit();

 private:
  struct World {
    float x = 0, y = 0, rot = 0, sx = 1, sy = 1, alpha = 1;
  };
  static World Compose(const World& parent, const engine::RectTransform* t);
  World WorldOf(const engine::RectTransform* t) const;
  void DrawNode(engine::RectTransform* t, const World& parent);
  void DrawGraphic(PuzzleGraphic& g, const engine::RectTransform* t, const World& w);
  void DrawText(PuzzleGraphic& g, const engine::RectTransform* t, const World& w);

  GameLayout layout_;
  engine::Ref<engine::GameObject> layer_;
  std::vector<engine::Vertex> scratch_;
};

}  // namespace game
