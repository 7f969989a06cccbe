#include "game/PuzzleScreenLayer.h"

#include "game/PuzzleCanvas.h"

namespace game {

PuzzleScreenLayer::PuzzleScreenLayer() { SetRaycastTarget(false); }

void PuzzleScreenLayer::OnPopulateMesh(engine::UIMesh& mesh, const engine::Rect& rect) {
  // The game canvas issues its own draws at this point of the frame and leaves the
  // mesh empty; marked again so that the next frame draws it anew.
  if (screen) screen->Draw();
  SetVerticesDirty();
}

}  // namespace game
