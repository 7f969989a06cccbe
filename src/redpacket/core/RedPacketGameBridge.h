#pragma once
#include <functional>

#include "game/RedPacketBridge.h"

namespace quvi::cashRedPacket {

// The puzzle's calls into the red-packet hub: level passes go to the hub while
// red packets run; before the core is started (or with them off) the game
// reports nothing.
class RedPacketGameBridge : public game::RedPacketBridge {
 public:
  // `triggerRedNeedCount` reads the live game configuration (default 3).
  explicit RedPacketGameBridge(std::function<int()> triggerRedNeedCount = {})
      : triggerRedNeedCount_(std::move(triggerRedNeedCount)) {}

  bool isOpenRedEnvelope() const override;
  int triggerRedNeedCount() const override { return triggerRedNeedCount_ ? triggerRedNeedCount_() : 3; }
  void SendGamePass(int count, int playerLevel) override;

 private:
  std::function<int()> triggerRedNeedCount_;
};

}  // namespace quvi::cashRedPacket
