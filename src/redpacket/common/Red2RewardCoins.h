#pragma once

namespace quvi::cashRedPacket {

// The flying coins after a reward popup. Until the coin animation exists the
// coins "land" at once: the balance events are raised again so the bars count
// up to the stored balances.
class Red2RewardCoins {
 public:
  static void AddMoney(bool showMask);
  static void AddGold();
};

}  // namespace quvi::cashRedPacket
