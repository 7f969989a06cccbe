/*
 * Drives a step function with eased progress once per frame, and builds the scale, move and rotate
 * animations on it. Each of those reads its start value once, when it begins, and interpolates
 * from there.
 */
#include "game/Motion.h"

#include "platform/core/Time.h"
#include "platform/ui/RectTransform.h"

namespace game {

engine::Routine Motion::Run(float seconds, std::function<void(float)> step, engine::Ease ease) {
  float elapsed = 0;
  // A zero duration skips the loop and goes straight to step(1). For 0.2 s with 0.15 s frames,
  // linear steps are 0, 0.75 and 1.
  while (elapsed < seconds) {
    step(engine::EaseValue(ease, seconds > 0 ? elapsed / seconds : 1.f));
    co_await engine::NextFrame();
    elapsed += engine::Time::deltaTime();
  }
  step(1.f);
}

engine::Routine Motion::ScaleTo(engine::Ref<engine::GameObject> target, float to, float seconds, engine::Ease ease) {
  if (!target) co_return;
  // Only the x scale is read, so a non-uniform target is animated from its x value.
  const float from = target->transform()->localScale().x;
  co_await Run(seconds, [target, from, to](float k) {
    if (target) target->transform()->SetLocalScale(from + (to - from) * k);
  }, ease);
}

engine::Routine Motion::MoveTo(engine::Ref<engine::GameObject> target, Vec2 to, float seconds, engine::Ease ease) {
  if (!target) co_return;
  const engine::Vector2 from = target->transform()->anchoredPosition();
  co_await Run(seconds, [target, from, to](float k) {
    if (target) target->transform()->SetAnchoredPosition({from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k});
  }, ease);
}

engine::Routine Motion::RotateTo(engine::Ref<engine::GameObject> target, float degrees, float seconds,
                                 engine::Ease ease) {
  if (!target) co_return;
  const float from = target->transform()->localRotation();
  co_await Run(seconds, [target, from, degrees](float k) {
    if (target) target->transform()->SetLocalRotation(from + (degrees - from) * k);
  }, ease);
}

}  // namespace game
