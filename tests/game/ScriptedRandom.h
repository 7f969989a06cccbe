#pragma once
#include <deque>

#include "game/RandomSource.h"

namespace game::testing {

// Answers draws from a script (each value clamped into the asked range), then `fallback`.
class ScriptedRandom : public RandomSource {
 public:
  explicit ScriptedRandom(std::deque<int> values = {}, int fallback = 0)
      : values_(std::move(values)), fallback_(fallback) {}
  int Range(int minInclusive, int maxExclusive) override {
    ++calls;
    lastMax = maxExclusive;
    int v = fallback_;
    if (!values_.empty()) {
      v = values_.front();
      values_.pop_front();
    }
    if (v < minInclusive) v = minInclusive;
    if (v >= maxExclusive) v = maxExclusive - 1;
    return v;
  }
  void push(int v) { values_.push_back(v); }
  int calls = 0;
  int lastMax = 0;

 private:
  std::deque<int> values_;
  int fallback_;
};

}  // namespace game::testing
