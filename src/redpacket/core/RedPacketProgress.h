#pragma once
#include <cstddef>
#include <vector>

namespace quvi::cashRedPacket {

// Progress fills and counts against a configured or server-given target.
// Zero, negative and non-finite targets are explicit cases, never a NaN.
class RedPacketProgress {
 public:
  // value / target clamped to [0, 1]. A target of zero or less has nothing
  // left to reach: full. A non-finite value is empty.
  static float Fill(double value, double target);
  // How many are still missing, never negative.
  static int Remaining(int value, int target);
  // Binds rows to slots pairwise: only the indexes where both exist.
  // Returns the number bound.
  template <class Rows, class Slots, class F>
  static size_t BindRows(const Rows& rows, Slots& slots, F bind) {
    const size_t n = rows.size() < slots.size() ? rows.size() : slots.size();
    for (size_t i = 0; i < n; ++i) bind(rows[i], slots[i], i);
    return n;
  }
};

}  // namespace quvi::cashRedPacket
