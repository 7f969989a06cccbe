#pragma once
#include "platform/core/Ref.h"
#include "platform/ui/Graphic.h"

namespace game {

class PuzzleCanvas;

// Puts the game screen into the UI toolkit's frame: a graphic on a root canvas of the
// lowest sorting order that draws the whole game canvas where the toolkit draws it, so
// every window canvas (panels, reward windows, tips) is drawn over the board. It takes
// no pointer events; the move controller reads the pointer itself.
class PuzzleScreenLayer : public engine::Graphic {
 public:
  // Below every window layer of the window framework (their orders start at 0).
  static constexpr int kSortingOrder = -1000;

  PuzzleScreenLayer();
  engine::Ref<PuzzleCanvas> screen;

 protected:
  void OnPopulateMesh(engine::UIMesh& mesh, const engine::Rect& rect) override;
};

}  // namespace game
