/*
 * Lays out the hexagonal floor and maps between list index, cube coordinates and plane positions.
 * generateFloor fills the cells and the lookup, then derives the neighbour table from them;
 * calcNewCoor inverts the same position formula, so the two must change together.
 */
#include "game/Board.h"

#include <algorithm>
#include <cmath>

namespace game {

void Board::generateFloor() {
  constexpr int L = GameConstant::layer;
  for (auto& row : lookup_) row.fill(-1);
  int index = 0;
  for (int i = 2 * L - 2; i >= 0; --i) {
    const int n = rowLength(i);
    for (int c = 0; c < n; ++c) {
      FloorCell& a = floorTiles_[index];
      a.position = {float((2 * c - n + 1) * (GameConstant::tileWeight + 12) / 2),
                    float((GameConstant::tileHeight - 20) * (i + 1 - L))};
      const int z = L - 1 - i;
      // Upper rows start further right in x: row 6 has z = -3 and x from 0 to 3, row 0 has z = 3
      // and x from -3 to 0.
      const int x = i < L ? c + 1 - L : c + i + 2 - 2 * L;
      a.coor = {x, -x - z, z};
      a.isFilling = false;
      a.decorated = GameConstant::isSpecialArea(index);
      lookup_[x + 3][z + 3] = index;
      ++index;
    }
  }
  // Needs a second pass, since a neighbour may come later in the list than the cell itself.
  for (int k = 0; k < GameConstant::cellCount; ++k)
    for (int d = 0; d < GameConstant::directionCount; ++d)
      neighbours_[k][d] = indexOf(floorTiles_[k].coor + GameConstant::diffByIndex(d));
}

double Board::roundHalfEven(double v) {
  const double f = std::floor(v);
  const double diff = v - f;
  if (diff < 0.5) return f;
  if (diff > 0.5) return f + 1;
  // An exact half goes to the even side: 2.5 gives 2, 3.5 gives 4.
  return std::fmod(f, 2.0) == 0 ? f : f + 1;
}

Cube Board::calcNewCoor(Vec2 p) {
  constexpr int L = GameConstant::layer;
  // Far-off positions are kept in a range that converts to int safely; they stay off the board.
  const double py = std::clamp(double(p.y), -1e6, 1e6);
  const double px = std::clamp(double(p.x), -1e6, 1e6);
  const int a = int(roundHalfEven(py / (GameConstant::tileHeight - 20)));
  const int i = a + 3;
  // Row length again, written in terms of a. For p = (71, 120): a = 1, i = 4, n = 6, c = 3, giving
  // the cell (1, 0, -1).
  const int n = i < L ? 2 * L + a - 1 : 2 * L - 1 - a;
  const int c = int(roundHalfEven((2.0 * px / (GameConstant::tileWeight + 12) + n - 1) * 0.5));
  if (i < L) return {c + 1 - L, i - c, -a};
  return {c + a + 1 - L, L - 1 - c, -a};
}

bool Board::isFull() const {
  return std::all_of(floorTiles_.begin(), floorTiles_.end(), [](const FloorCell& a) { return a.isFilling; });
}

}  // namespace game
