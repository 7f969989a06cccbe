#include "game/CanvasLivesFix.h"

#include "game/PuzzleCanvas.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/ui/CanvasScaler.h"

namespace game {

float CanvasLivesFix::MatchFor(int width, int height) {
  return width > 0 && float(height) / float(width) < 1.35f ? 1.f : 0.f;
}

void CanvasLivesFix::Start() { Apply(); }

void CanvasLivesFix::Apply() {
  // The game canvas's layout applies the same rule when it fits itself to the window.
  if (PuzzleCanvas* canvas = GetComponent<PuzzleCanvas>()) canvas->Refit();
  if (engine::CanvasScaler* scaler = GetComponent<engine::CanvasScaler>())
    scaler->matchWidthOrHeight = MatchFor(engine::Screen::width(), engine::Screen::height());
}

}  // namespace game
