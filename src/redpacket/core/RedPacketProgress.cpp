/*
 * Computes fill fractions and missing counts, settling the special cases before dividing.
 */
#include "redpacket/core/RedPacketProgress.h"

#include <cmath>

namespace quvi::cashRedPacket {

float RedPacketProgress::Fill(double value, double target) {
  // Checked before the target, so a NaN value is empty even against a zero target.
  if (!std::isfinite(value)) return 0.0f;
  if (!(target > 0)) return 1.0f;  // zero, negative or NaN target
  if (value <= 0) return 0.0f;
  if (value >= target) return 1.0f;
  return static_cast<float>(value / target);
}

int RedPacketProgress::Remaining(int value, int target) { return target > value ? target - value : 0; }

}  // namespace quvi::cashRedPacket
