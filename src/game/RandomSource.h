#pragma once
#include <cstdint>
#include <random>

namespace game {

// The puzzle's only source of chance, injected so tests and replays are exact.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  virtual int Range(int minInclusive, int maxExclusive) = 0;
};

// Seeded generator with a fixed algorithm, so a seed replays the same game on every build.
class SeededRandom : public RandomSource {
 public:
  explicit SeededRandom(uint32_t seed) : engine_(seed) {}
  int Range(int minInclusive, int maxExclusive) override;

 private:
  std::mt19937 engine_;
};

}  // namespace game
