#pragma once

namespace quvi::cashRedPacket {

// Money compared in whole fen (hundredths of a yuan), so a balance stored as
// 0.69999999 meets a tier of 0.70.
class RedPacketMoney {
 public:
  static long long ToFen(double yuan);
  static bool AtLeast(double balance, double tier) { return ToFen(balance) >= ToFen(tier); }
  static bool Below(double balance, double limit) { return ToFen(balance) < ToFen(limit); }
  static bool Equal(double a, double b) { return ToFen(a) == ToFen(b); }
};

}  // namespace quvi::cashRedPacket
