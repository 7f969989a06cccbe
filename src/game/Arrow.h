#pragma once
#include "game/GameConstant.h"
#include "platform/core/Component.h"
#include "platform/routine/Routine.h"

namespace game {

class PuzzleGraphic;

// A floating hint arrow: rises 200 units over a random 1 to 5 s while fading out from
// halfway, then starts again from its place, for ever.
class Arrow : public engine::Component {
 public:
  PuzzleGraphic* image = nullptr;
  void Start() override;
  float duration() const { return duration_; }

 private:
  engine::Routine Loop();
  Vec2 home_;
  float duration_ = 1;
};

}  // namespace game
