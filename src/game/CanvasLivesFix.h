#pragma once
#include "platform/core/Component.h"

namespace game {

// Fits the game canvas to the screen shape: match the height on screens whose height
// over width is under 1.35, else the width.
class CanvasLivesFix : public engine::Component {
 public:
  float fix = 1.7777778f;  // not read
  void Start() override;
  // 1 (match height) or 0 (match width) for a screen of this size.
  static float MatchFor(int width, int height);
};

}  // namespace game
