/*
 * Loops a ripple on the ring for as long as it exists: each pass takes 0.8 s and is followed by a
 * 0.2 s pause.
 */
#include "game/GuideHandClickEffect.h"

#include "game/Motion.h"
#include "game/PuzzleGraphic.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace game {

void GuideHandClickEffect::Start() {
  if (!ring) ring = GetComponent<PuzzleGraphic>();
  StartCoroutine(Pulse());
}

void GuideHandClickEffect::SetLayer(int id) {
  ++sortOrder;
  for (PuzzleGraphic* p : _particleSystems)
    if (p) p->transform()->SetAsLastSibling();
}

engine::Routine GuideHandClickEffect::Pulse() {
  engine::Ref<PuzzleGraphic> img(ring);
  while (img) {
    co_await Motion::Run(0.8f, [img](float k) {
      if (!img) return;
      // Scale and alpha share k, so halfway the ring is at 0.8 scale and 0.5 alpha.
      img->transform()->SetLocalScale(0.4f + 0.8f * k);
      img->color.a = 1.f - k;
    }, engine::Ease::OutQuad);
    co_await engine::WaitForSeconds(0.2);
  }
}

}  // namespace game
