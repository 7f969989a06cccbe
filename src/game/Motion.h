#pragma once
#include <functional>

#include "game/GameConstant.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/routine/Routine.h"
#include "platform/tween/Ease.h"

namespace game {

// Small value animations as routines on game time, one step a frame: await them to
// wait for the end, or start them on the animated object's component so they stop
// with it. A target that is destroyed midway ends the animation quietly.
class Motion {
 public:
  // Calls step(k) for eased k from 0 to 1 over `seconds`, ending with step(1).
  static engine::Routine Run(float seconds, std::function<void(float)> step,
                             engine::Ease ease = engine::Ease::Linear);
  static engine::Routine ScaleTo(engine::Ref<engine::GameObject> target, float to, float seconds,
                                 engine::Ease ease = engine::Ease::OutQuad);
  // Anchored position in the parent's frame.
  static engine::Routine MoveTo(engine::Ref<engine::GameObject> target, Vec2 to, float seconds,
                                engine::Ease ease = engine::Ease::OutQuad);
  static engine::Routine RotateTo(engine::Ref<engine::GameObject> target, float degrees, float seconds,
                                  engine::Ease ease = engine::Ease::OutQuad);
};

}  // namespace game
