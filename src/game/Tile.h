#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/routine/Routine.h"

namespace game {

class PuzzleGraphic;
class TileArea;
class AnimController;

// A numbered tile on the board or in the offered group.
class Tile : public engine::Component {
 public:
  int id = 0;  // number index
  int x = 0, y = 0, z = 0;
  std::string number;
  engine::Ref<TileArea> area;
  bool isDestroy = false;
  uint32_t uid = 0;  // the board model's tile

  PuzzleGraphic* image = nullptr;
  PuzzleGraphic* text = nullptr;      // the number label
  PuzzleGraphic* numBlock = nullptr;  // number plate of a special tile
  PuzzleGraphic* hammer = nullptr;    // hammer mark (props)
  AnimController* anim = nullptr;
  std::string mat;                    // material of a special tile (its sprite)
 private:
  engine::Routine HammerBlink();
  engine::Coroutine blink_;

 public:

  void init(int index);
  void setUp(int cx, int cy, int cz) { x = cx; y = cy; z = cz; }
  // Keeps the tile and its number upright while the group turns to `rot` degrees.
  void rotateSelf(float rot);
  void rotateNoAnim();
  engine::Routine destroyByMove(bool canPlay);
  void destroyMySelf();

  // The hammer mark: shown blinking while the hammer is armed; a tap hammers this tile.
  void showHammer();
  void hideHammer();
  void clickHammer();

  // Shows or hides the number (and a special tile's plate).
  void ShowLabel(bool on);
  void ShowPlate(bool on);
};

}  // namespace game
