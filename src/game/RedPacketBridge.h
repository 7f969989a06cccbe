#pragma once
#include <functional>

namespace game {

struct GameConfig;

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

  // --- start-up chain ---
  // Creates the red-packet hub (returns at once).
  virtual void CreateHub() {}
  // Starts the red-packet core with the game's listener and shows the hub, for a
  // configuration that switches red packets on; false when it did not start (the
  // red-packet object is not usable), so a later copy may start it.
  virtual bool StartCore(const GameConfig& config) { return false; }
  // The core requires a WeChat login before play.
  virtual bool NeedWeChatLogin() const { return false; }
  // Starts the WeChat login; false when the call was not accepted (nothing started,
  // `onFail` dropped). `onFail` runs when an accepted login fails, possibly before
  // this returns.
  virtual bool ForceWeChatLogin(std::function<void()> onFail) { return false; }
  // Runs `handler` after each successful red-packet login, for the rest of the run.
  virtual void OnLoginData(std::function<void()> handler) {}
};

}  // namespace game
