#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/routine/Routine.h"

namespace game {

class PuzzleGraphic;

// The tap ripple under the hint hand: a ring that grows and fades, again and again.
class GuideHandClickEffect : public engine::Component {
 public:
  PuzzleGraphic* ring = nullptr;
  std::vector<PuzzleGraphic*> _particleSystems;
  int sortOrder = 10;
  void Start() override;
  // Raises the draw order of the effect's particles (kept for layouts that call it).
  void SetLayer(int id);

 private:
  engine::Routine Pulse();
};

}  // namespace game
