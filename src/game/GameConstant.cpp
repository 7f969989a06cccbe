/*
 * Answers lookups in the constant tables by linear search, which suits their size of at most 13
 * entries.
 */
#include "game/GameConstant.h"

#include <algorithm>

namespace game {

int GameConstant::findCoorIndexByDiff(const Cube& delta) {
  for (int d = 0; d < directionCount; ++d)
    if (diffByIndex(d) == delta) return d;
  // Only single steps match: (1, 0, -1) gives 0, while (0, 0, 0) or (2, 0, -2) gives -1.
  return -1;
}

bool GameConstant::isSpecialNumber(int index) {
  return std::find(specialList.begin(), specialList.end(), index) != specialList.end();
}

bool GameConstant::isSpecialArea(int floorIndex) {
  return std::find(specialArea.begin(), specialArea.end(), floorIndex) != specialArea.end();
}

}  // namespace game
