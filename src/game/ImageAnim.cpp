/*
 * Swings the object's scale between its starting size and animValue times that size when the type
 * is HuXi.
 */
#include "game/ImageAnim.h"

#include "game/Motion.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace game {

void ImageAnim::Start() {
  if (currAnimType == AnimType::HuXi) StartCoroutine(Breathe());
}

engine::Routine ImageAnim::Breathe() {
  engine::Ref<engine::GameObject> self(gameObject());
  const float from = transform()->localScale().x;
  const float to = from * animValue;
  for (bool up = true; self; up = !up) {
    // From scale 1 with animValue 1.1, passes run 1 to 1.1, then 1.1 to 1.
    const float a = up ? from : to, b = up ? to : from;
    co_await Motion::Run(animDuration, [self, a, b](float k) {
      if (self) self->transform()->SetLocalScale(a + (b - a) * k);
    });
  }
}

}  // namespace game
