#include "game/EatController.h"

#include "game/AnimController.h"
#include "game/GameConstant.h"
#include "game/GridController.h"
#include "game/PuzzleGraphic.h"
#include "game/PuzzleNodes.h"
#include "platform/core/GameObject.h"

namespace game {

void EatController::show(int id) {
  gameObject()->SetActive(true);
  if (!eatImg) return;
  if (GameConstant::isSpecialNumber(id)) eatImg->color = PuzzleNodes::ToColor(PuzzleTheme::gold);
  else eatImg->color = PuzzleNodes::ToColor(PuzzleTheme::tileColor(id));
}

engine::Routine EatController::showAnim(bool isAll, std::function<void()> endCB) {
  // The end callback runs inside the frames' own callback: once the effect is destroyed,
  // a routine it owns would not resume.
  engine::Ref<engine::GameObject> self(gameObject());
  auto finish = [self, endCB] {
    if (self) engine::Destroy(self.get());
    if (endCB) endCB();
  };
  if (anim) co_await anim->PlayEatThreeAnimation(isAll, finish);
  else finish();
}

void EatController::destroySelf() { engine::Destroy(gameObject()); }

}  // namespace game
