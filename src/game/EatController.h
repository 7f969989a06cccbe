#pragma once
#include <functional>

#include "platform/core/Component.h"
#include "platform/routine/Routine.h"

namespace game {

class PuzzleGraphic;
class AnimController;

// The streak drawn while a tile is eaten towards its neighbour.
class EatController : public engine::Component {
 public:
  PuzzleGraphic* eatImg = nullptr;
  AnimController* anim = nullptr;

  // Tints the effect like number `id` (a special number shows its material).
  void show(int id);
  // Plays the eat frames (set 1 when isAll), removes the effect, then calls endCB.
  engine::Routine showAnim(bool isAll, std::function<void()> endCB);
  void destroySelf();
};

}  // namespace game
