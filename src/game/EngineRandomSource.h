#pragma once
#include "game/RandomSource.h"
#include "platform/crypto/Random.h"

namespace game {

// The puzzle's random source over the engine's seeded generator (--seed N).
class EngineRandomSource : public RandomSource {
 public:
  explicit EngineRandomSource(engine::Random& random = engine::Random::Default()) : random_(random) {}
  int Range(int minInclusive, int maxExclusive) override { return random_.Range(minInclusive, maxExclusive); }

 private:
  engine::Random& random_;
};

}  // namespace game
