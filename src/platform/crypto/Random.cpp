#include "platform/crypto/Random.h"

#include <random>

namespace engine {

namespace {
uint64_t SplitMix64(uint64_t& x) {
  uint64_t z = (x += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

Random::Random(uint64_t seed) { Seed(seed); }

Random::Random() {
  std::random_device device;
  Seed((static_cast<uint64_t>(device()) << 32) ^ device());
}

void Random::Seed(uint64_t seed) {
  for (auto& word : state_) word = SplitMix64(seed);
}

uint64_t Random::NextUInt64() {
  uint64_t result = Rotl(state_[1] * 5, 7) * 9;
  uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = Rotl(state_[3], 45);
  return result;
}

uint64_t Random::Below(uint64_t bound) {
  if (bound == 0) return 0;
  // Rejection of the short top range keeps every value equally likely.
  uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
  uint64_t x;
  do {
    x = NextUInt64();
  } while (x >= limit);
  return x % bound;
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(Below(span)));
}

float Random::value() {
  // 24 random bits over 2^24 - 1 steps reach both 0 and 1 exactly.
  return static_cast<float>(NextUInt64() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float min, float max) {
  float lo = min < max ? min : max, hi = min < max ? max : min;
  float x = min + (max - min) * value();
  // Rounding may step just past an end.
  return x < lo ? lo : (x > hi ? hi : x);
}

Random& Random::Default() {
  static Random instance;
  return instance;
}

}  // namespace engine
