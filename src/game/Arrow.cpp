/*
 * Loops one tween for as long as the object lives. Start fixes the home position and the duration,
 * then Loop resets position and alpha before each run, so no drift builds up between rounds.
 */
#include "game/Arrow.h"

#include "game/GameServices.h"
#include "game/Motion.h"
#include "game/PuzzleGraphic.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace game {

void Arrow::Start() {
  const engine::Vector2 p = transform()->anchoredPosition();
  home_ = {p.x, p.y};
  // 1 to 5 s in hundredths, from the game's random source.
  duration_ = 1.f + float(GameServices::Current().random->Range(0, 401)) / 100.f;
  if (!image) image = GetComponent<PuzzleGraphic>();
  StartCoroutine(Loop());
}

engine::Routine Arrow::Loop() {
  // The object may be destroyed while the routine waits, so both references are tested again
  // before use.
  engine::Ref<engine::GameObject> self(gameObject());
  engine::Ref<PuzzleGraphic> img(image);
  for (;;) {
    if (!self) co_return;
    transform()->SetAnchoredPosition({home_.x, home_.y});
    if (img) img->color.a = 1;
    const float d = duration_;
    const Vec2 home = home_;
    co_await Motion::Run(d, [self, img, home, d](float k) {
      if (self) self->transform()->SetAnchoredPosition({home.x, home.y + 200 * k});
      const float t = k * d;
      // Full alpha until half time, then a linear fall: with d = 4, t = 3 gives 0.75 and t = 4
      // gives 0.5.
      if (img) img->color.a = t < d / 2 ? 1.f : std::max(0.f, 1.f - (t - d / 2) / d);
    });
  }
}

}  // namespace game
