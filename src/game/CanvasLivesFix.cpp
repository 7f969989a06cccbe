#include "game/CanvasLivesFix.h"

#include "game/PuzzleCanvas.h"
#include "platform/core/GameObject.h"

namespace game {

float CanvasLivesFix::MatchFor(int width, int height) {
  return width > 0 && float(height) / float(width) < 1.35f ? 1.f : 0.f;
}

void CanvasLivesFix::Start() {
  // The canvas's layout applies the same rule when it fits itself to the window.
  if (PuzzleCanvas* canvas = GetComponent<PuzzleCanvas>()) canvas->Refit();
}

}  // namespace game
