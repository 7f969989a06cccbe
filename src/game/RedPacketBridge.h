#pragma once

namespace game {

// The puzzle's calls into the red-packet core; the red-packet layer fills it in.
// The defaults are red packets switched off.
class RedPacketBridge {
 public:
  virtual ~RedPacketBridge() = default;
  // Red packets switched on in the live game configuration.
  virtual bool isOpenRedEnvelope() const { return false; }
  // Merges that make one level pass (the live configuration's triggerRedNeedCount).
  virtual int triggerRedNeedCount() const { return 3; }
  // Reports `count` merges at `playerLevel` to the red-packet hub.
  virtual void SendGamePass(int count, int playerLevel) {}
};

}  // namespace game
