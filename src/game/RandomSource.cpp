#include "game/RandomSource.h"

namespace game {

int SeededRandom::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const uint32_t span = uint32_t(int64_t(maxExclusive) - minInclusive);
  // Rejection sampling keeps the draw uniform and independent of the library's distributions.
  const uint32_t limit = UINT32_MAX - UINT32_MAX % span;
  uint32_t v;
  do v = uint32_t(engine_()); while (v >= limit);
  return int(int64_t(minInclusive) + v % span);
}

}  // namespace game
