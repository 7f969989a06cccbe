/*
 * Sets a tile's number and colours, counters the group's turn, plays the tile's removal and runs
 * the blinking hammer mark. A tap on the mark is passed to the GridController together with the
 * tile. The image, label and plate may be null and are tested before use, while the hammer mark is
 * created the first time it is shown.
 */
#include "game/Tile.h"

#include "game/AnimController.h"
#include "game/GameConstant.h"
#include "game/GameServices.h"
#include "game/GridController.h"
#include "game/Motion.h"
#include "game/PuzzleGraphic.h"
#include "game/PuzzleNodes.h"
#include "game/PuzzleTheme.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace game {

void Tile::init(int index) {
  id = index;
  GridController* grid = GridController::Instance();
  // Without a grid the name falls back to the index plus one, so index 0 reads "1".
  number = grid ? grid->nums().getNameByNumIndex(index) : std::to_string(index + 1);
  if (GameConstant::isSpecialNumber(index)) return;  // the template's own look
  if (image) image->color = PuzzleNodes::ToColor(PuzzleTheme::tileColor(index));
  if (text) {
    text->text = number;
    text->fontSize = PuzzleTheme::numberSize(int(number.size()));
  }
}

// With the group at 60 degrees the tile turns to -60, and the two cancel.
void Tile::rotateSelf(float rot) {
  // The whole tile turns back, not just its label: the tile image is not a regular
  // hexagon, so it would look tilted after a 60-degree turn.
  StartCoroutine(Motion::RotateTo(gameObject(), -rot, 0.05f, engine::Ease::Linear));
}

void Tile::rotateNoAnim() {
  transform()->SetLocalRotation(0);
  if (numBlock) numBlock->transform()->SetLocalRotation(0);
  if (text) text->transform()->SetLocalRotation(0);
}

void Tile::ShowLabel(bool on) {
  if (text) text->visible = on;
}

void Tile::ShowPlate(bool on) {
  if (numBlock) numBlock->visible = on;
}

engine::Routine Tile::destroyByMove(bool canPlay) {
  isDestroy = true;
  if (text) text->text.clear();
  // The object can be gone when the animation ends, so it is held by a Ref and tested before
  // Destroy.
  engine::Ref<engine::GameObject> self(gameObject());
  if (canPlay) {
    ShowPlate(false);
    if (anim) co_await anim->PlayTileAnimation();
  }
  if (self) engine::Destroy(self.get());
}

void Tile::showHammer() {
  if (!hammer) {
    hammer = PuzzleNodes::Image("Hammer", gameObject(), "icon_hammer", {34, 38}, {64, 64}, PuzzleTheme::white);
  }
  hammer->visible = true;
  hammer->color = engine::Color::White();
  // The old blink is stopped first; two running at once would both write the mark's colour.
  if (blink_) StopCoroutine(blink_);
  blink_ = StartCoroutine(HammerBlink());
}

void Tile::hideHammer() {
  if (blink_) StopCoroutine(blink_);
  blink_ = {};
  if (hammer) hammer->visible = false;
}

void Tile::clickHammer() {
  GridController* grid = GridController::Instance();
  if (!grid) return;
  GameServices::Current().sounds->PlaySound("button");
  grid->handleHammer(this);
}

engine::Routine Tile::HammerBlink() {
  // White at 0.3 opacity over 0.5 s, back to full over 0.5 s, held 0.5 s, again.
  engine::Ref<PuzzleGraphic> mark(hammer);
  auto fade = [mark](float from, float to) {
    return Motion::Run(0.5f, [mark, from, to](float t) {
      // Halfway through the fade out, t is 0.5 and the opacity is 1 + (0.3 - 1) * 0.5 = 0.65.
      if (mark) mark->color = engine::Color(1, 1, 1, from + (to - from) * t);
    });
  };
  while (mark) {
    co_await fade(1.f, 0.3f);
    co_await fade(0.3f, 1.f);
    co_await engine::WaitForSeconds(0.5);
  }
}

void Tile::destroyMySelf() { engine::Destroy(gameObject()); }

}  // namespace game
