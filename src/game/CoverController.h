#pragma once
#include "platform/core/Component.h"

namespace game {

class PuzzleGraphic;

// The link drawn from a gathered tile towards the tile it merges into.
class CoverController : public engine::Component {
 public:
  PuzzleGraphic* covImg = nullptr;

  // Direction -1 shows nothing; else the link takes number `id`'s colour and the
  // direction's link angle.
  void show(int direction, int id);
  void hide();
};

}  // namespace game
