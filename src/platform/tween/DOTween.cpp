/*
 * Builds ready-made tweens and registers each with TweenManager, which is also where the kill
 * calls go. The value tweens wrap the caller's functions in Tweener's float-array getter and
 * setter, with one component in use. To leaves its start to be read on the first render, whereas
 * Float and Int fix it at creation.
 */
#include "platform/tween/DOTween.h"

#include <cmath>
#include <memory>

namespace engine::DOTween {

SequencePtr Sequence() {
  auto s = std::make_shared<engine::Sequence>();
  TweenManager::Get().Add(s);
  return s;
}

TweenPtr To(std::function<float()> get, std::function<void(float)> set, float to,
            float duration) {
  auto t = std::make_shared<Tweener>(
      1, [get = std::move(get)](float* out) { out[0] = get ? get() : 0; },
      [set = std::move(set)](const float* v) {
        if (set) set(v[0]);
      },
      &to, duration);
  TweenManager::Get().Add(t);
  return t;
}

TweenPtr Float(float from, float to, float duration, std::function<void(float)> onUpdate) {
  auto t = std::make_shared<Tweener>(
      1, nullptr,
      [f = std::move(onUpdate)](const float* v) {
        if (f) f(v[0]);
      },
      &to, duration);
  t->SetStart(&from);
  TweenManager::Get().Add(t);
  return t;
}

TweenPtr Int(int from, int to, float duration, std::function<void(int)> onUpdate) {
  float f = float(from), e = float(to);
  auto t = std::make_shared<Tweener>(
      1, nullptr,
      [fn = std::move(onUpdate)](const float* v) {
        // Rounds to the nearest int, halves away from zero: from 0 to 10, a quarter of the way
        // gives 2.5, reported as 3.
        if (fn) fn(int(std::lround(v[0])));
      },
      &e, duration);
  t->SetStart(&f);
  t->SetEase(Ease::Linear);
  TweenManager::Get().Add(t);
  return t;
}

TweenPtr DelayedCall(float seconds, TweenCallback fn, bool ignoreTimeScale) {
  // With no components and no setter nothing is written; the tween only measures time until
  // onComplete_. A delay of zero fires on the first Advance, not inside this call.
  auto t = std::make_shared<Tweener>(0, nullptr, nullptr, nullptr, seconds);
  t->SetUpdate(ignoreTimeScale);
  t->OnComplete(std::move(fn));
  TweenManager::Get().Add(t);
  return t;
}

int Kill(const void* id, bool complete) { return TweenManager::Get().Kill(id, complete); }
void KillAll(bool complete) { TweenManager::Get().KillAll(complete); }

}  // namespace engine::DOTween
