#pragma once
#include <cstdint>

namespace engine {

// Seeded pseudo-random numbers (xoshiro256**), the same sequence for the same seed
// on every machine. The game draws from Random::Default() instead of rand(); tests
// make their own instance or reseed the default one.
class Random {
 public:
  explicit Random(uint64_t seed);
  // Seeded from the operating system's entropy source.
  Random();

  // An int in [min, max): max is exclusive, as for array indices; min when max <= min.
  int Range(int min, int max);
  // A float in [min, max], both ends inclusive (either order of the bounds works).
  float Range(float min, float max);
  // A float in [0, 1], both ends inclusive.
  float value();
  // 64 uniformly random bits (identifiers, GUIDs).
  uint64_t NextUInt64();
  // A uniformly random integer in [0, bound); 0 when bound is 0.
  uint64_t Below(uint64_t bound);

  void Seed(uint64_t seed);

  // The process-wide instance (main thread only); --seed N reseeds it at start.
  static Random& Default();

 private:
  uint64_t state_[4];
};

}  // namespace engine
