#pragma once
#include "platform/core/Component.h"

namespace game {

// Fits a canvas to the screen shape: match the height on screens whose height over
// width is under 1.35, else the width. Applies to the game canvas and to a canvas
// scaler on the same object (the game's panels).
class CanvasLivesFix : public engine::Component {
 public:
  float fix = 1.7777778f;  // not read
  CanvasLivesFix() { wantsUpdate_ = false; }
  void Start() override;
  // Applies the rule for the current screen (again after the window changed shape).
  void Apply();
  // 1 (match height) or 0 (match width) for a screen of this size.
  static float MatchFor(int width, int height);
};

}  // namespace game
