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
  engine::Ref<engine::GameObject> self(gameObject());
  if (anim) co_await anim->PlayEatThreeAnimation(isAll, [self] {
    if (self) engine::Destroy(self.get());
  });
  else if (self) engine::Destroy(self.get());
  if (endCB) endCB();
}

void EatController::destroySelf() { engine::Destroy(gameObject()); }

}  // namespace game
