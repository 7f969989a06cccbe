#pragma once
#include <array>

#include "game/GameConstant.h"

namespace game {

// One floor cell of the board.
struct FloorCell {
  Cube coor;
  Vec2 position;         // centre in the board plane
  bool isFilling = false;  // a tile stands here, or a dropped group was committed to it
  bool decorated = false;  // one of the special-area cells
};

// The 37-cell floor: build order, coordinates, positions and the position-to-cell rules.
class Board {
 public:
  Board() { generateFloor(); }

  // Builds the floor rows top (i = 6) to bottom (i = 0), left to right.
  void generateFloor();

  static int rowLength(int row) {
    return row < GameConstant::layer ? GameConstant::layer + row : 3 * GameConstant::layer - 2 - row;
  }
  static bool isInRange(const Cube& v) {
    constexpr int L = GameConstant::layer;
    return -L < v.x && v.x < L && -L < v.y && v.y < L && -L < v.z && v.z < L;
  }
  // Cube coordinates of the cell centre nearest to the board-plane position `p`; the
  // row is chosen first, then the cell within it, halves going to the even neighbour.
  // The result may lie off the board.
  static Cube calcNewCoor(Vec2 p);
  // The drop area: the board's bounding box, bounds included.
  static bool checkAreaPos(Vec2 p) { return -497 <= p.x && p.x <= 497 && -420 <= p.y && p.y <= 420; }
  static double roundHalfEven(double v);

  // Floor index of the cell at `v`, or -1 when `v` is not a board cell.
  int indexOf(const Cube& v) const {
    if (!isInRange(v)) return -1;
    return lookup_[v.x + 3][v.z + 3];
  }
  FloorCell& cell(int index) { return floorTiles_[index]; }
  const FloorCell& cell(int index) const { return floorTiles_[index]; }
  const std::array<FloorCell, GameConstant::cellCount>& floorTiles() const { return floorTiles_; }
  // Neighbour of floor cell `index` in `direction`, or -1 off the board.
  int neighbour(int index, int direction) const { return neighbours_[index][direction]; }
  // True when every cell is filled.
  bool isFull() const;

 private:
  std::array<FloorCell, GameConstant::cellCount> floorTiles_{};
  std::array<std::array<int, 7>, 7> lookup_{};
  std::array<std::array<int, 6>, GameConstant::cellCount> neighbours_{};
};

}  // namespace game
