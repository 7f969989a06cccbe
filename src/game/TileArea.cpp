/*
 * Keeps a cell's tint and material and redraws its highlight after a change to either; a material
 * wins over a tint, and a white tint without a material hides the highlight.
 */
#include "game/TileArea.h"

#include "game/GameConstant.h"
#include "game/GridController.h"
#include "game/PuzzleGraphic.h"

namespace game {

void TileArea::clearSelf() {
  isFilling = false;
  // The tint stays as it was, so a coloured target keeps its highlight.
  ClearMaterial();
}

void TileArea::fillSelf(int index) {
  if (GameConstant::isSpecialNumber(index)) SetTint(engine::Color::White());
}

void TileArea::fillDraw(int index) {
  if (!GameConstant::isSpecialNumber(index)) return;
  if (GridController* grid = GridController::Instance()) SetMaterial(grid->materialFor(index));
}

void TileArea::SetTint(engine::Color color) {
  tint_ = color;
  Refresh();
}

void TileArea::SetMaterial(const std::string& sprite) {
  material_ = sprite;
  Refresh();
}

void TileArea::Refresh() {
  if (!highlight) return;
  // The margin lets a colour that is almost white, such as 0.995 in each channel, count as white.
  const bool white = tint_.r > 0.99f && tint_.g > 0.99f && tint_.b > 0.99f;
  if (!material_.empty()) {
    highlight->SetSprite(material_);
    highlight->color = engine::Color(1, 1, 1, 0.85f);
    highlight->visible = true;
  } else if (!white) {
    highlight->SetSprite("hm_tile");
    highlight->color = engine::Color(tint_.r, tint_.g, tint_.b, 0.8f);
    highlight->visible = true;
  } else {
    highlight->visible = false;
  }
}

}  // namespace game
