#include "game/PuzzleTheme.h"

#include <algorithm>

namespace game {

Rgba Rgba::scaled(float k) const {
  // Adding 0.5 rounds to nearest; 200 scaled by 1.5 caps at 255.
  auto c = [k](uint8_t v) { return uint8_t(std::clamp(int(v * k + 0.5f), 0, 255)); };
  return {c(r), c(g), c(b), a};
}

}  // namespace game
