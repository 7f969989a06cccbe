#pragma once
#include <functional>

#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"

namespace engine {

// Entry points for tweens that are not tied to a UI object.
namespace DOTween {

SequencePtr Sequence();
// A float from its current value (read at start) to `to`.
TweenPtr To(std::function<float()> get, std::function<void(float)> set, float to, float duration);
// A float from `from` to `to`, reported each frame.
TweenPtr Float(float from, float to, float duration, std::function<void(float)> onUpdate);
// An int counted up or down (rounded), as reward labels use.
TweenPtr Int(int from, int to, float duration, std::function<void(int)> onUpdate);
// Calls `fn` after `seconds`; ignores the time scale unless told otherwise.
TweenPtr DelayedCall(float seconds, TweenCallback fn, bool ignoreTimeScale = true);
int Kill(const void* targetId, bool complete = false);
void KillAll(bool complete = false);

}  // namespace DOTween
}  // namespace engine
