/*
 * Rounds yuan to whole fen, halves away from zero; NaN and infinities count as 0.
 */
#include "redpacket/core/RedPacketMoney.h"

#include <cmath>

namespace quvi::cashRedPacket {

long long RedPacketMoney::ToFen(double yuan) {
  if (!std::isfinite(yuan)) return 0;
  return std::llround(yuan * 100.0);
}

}  // namespace quvi::cashRedPacket
