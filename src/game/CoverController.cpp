/*
 * Colours and turns the link image, or removes it for good: hide destroys the object.
 */
#include "game/CoverController.h"

#include "game/GameConstant.h"
#include "game/PuzzleGraphic.h"
#include "game/PuzzleNodes.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace game {

void CoverController::show(int direction, int id) {
  // The direction indexes the angle list below, so -1 must leave before that.
  if (direction < 0) return;
  gameObject()->SetActive(true);
  if (covImg) {
    // Special numbers take plain gold; the others take their tile colour scaled by 0.85.
    covImg->color = PuzzleNodes::ToColor(GameConstant::isSpecialNumber(id) ? PuzzleTheme::gold : PuzzleTheme::tileColor(id).scaled(0.85f));
    covImg->transform()->SetLocalRotation(float(GameConstant::coverDirectionList[direction]));
  }
}

void CoverController::hide() { engine::Destroy(gameObject()); }

}  // namespace game
