#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "framework/events/IRelease.h"
#include "game/RedPacketBridge.h"

namespace quvi::cashRedPacket {

class TableRedpacketListener;

// The puzzle's calls into the red-packet core: the hub's creation and start with the
// game's listener, the WeChat gate of the loading overlay, and level passes, which go
// to the hub while red packets run (before the core is started, or with them off,
// the game reports nothing).
class RedPacketGameBridge : public game::RedPacketBridge {
 public:
  // `triggerRedNeedCount` gives the merges of one level pass; by default the live
  // game configuration's.
  explicit RedPacketGameBridge(std::function<int()> triggerRedNeedCount = {});
  ~RedPacketGameBridge() override;

  bool isOpenRedEnvelope() const override;
  int triggerRedNeedCount() const override;
  void SendGamePass(int count, int playerLevel) override;

  void CreateHub() override;
  // Once per run: the keys, one listener, the core's start and the hub's entry.
  bool StartCore(const game::GameConfig& config) override;
  bool NeedWeChatLogin() const override;
  bool ForceWeChatLogin(std::function<void()> onFail) override;
  void OnLoginData(std::function<void()> handler) override;

  TableRedpacketListener* listener() const { return listener_.get(); }

 private:
  std::function<int()> triggerRedNeedCount_;
  std::shared_ptr<TableRedpacketListener> listener_;
  std::vector<std::unique_ptr<framework::IRelease>> loginHandlers_;
};

}  // namespace quvi::cashRedPacket
