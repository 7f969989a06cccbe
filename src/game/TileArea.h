#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/render/Color.h"

namespace game {

class PuzzleGraphic;

// A floor cell of the board: its cube coordinates, whether it is taken, and the
// tint or material that marks it as a drop target or as the floor of a special tile.
class TileArea : public engine::Component {
 public:
  int x = 0, y = 0, z = 0;
  int floorIndex = -1;
  bool isFilling = false;
  PuzzleGraphic* image = nullptr;      // the cell itself
  PuzzleGraphic* highlight = nullptr;  // shows the tint or the material over the cell

  void clearSelf();
  // A special number makes the cell's tint white.
  void fillSelf(int index);
  // A special number gives the cell that number's material.
  void fillDraw(int index);

  // White is the cell's own look; any other colour marks it as a target.
  void SetTint(engine::Color color);
  engine::Color tint() const { return tint_; }
  void SetMaterial(const std::string& sprite);
  void ClearMaterial() { SetMaterial(""); }
  const std::string& material() const { return material_; }

 private:
  void Refresh();
  engine::Color tint_ = engine::Color::White();
  std::string material_;
};

}  // namespace game
