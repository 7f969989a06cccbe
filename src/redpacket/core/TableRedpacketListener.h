#pragma once
#include <functional>
#include <string>

#include "redpacket/core/RedPacketListener.h"

namespace game {
struct GameConfig;
}

namespace quvi::cashRedPacket {

// The game's side of the red-packet contract: the red-packet part of the live game
// configuration (read again at each call, so a remote copy takes effect at once),
// ads through the game's video wrapper and the ad gateway, funnel events, the
// level-pass counter and the WeChat gate of the loading overlay.
class TableRedpacketListener : public RedPacketListener {
 public:
  // `liveConfig` gives the game configuration in force; by default the game's live one.
  explicit TableRedpacketListener(std::function<const game::GameConfig&()> liveConfig = {});

  void onOpen() override;
  void onInitSuccess(const GCNewLogin*) override {}
  void onRedPacketOpenCount() override;
  void onRedPacketCloseCount() override;
  void OnGamePassOpen(bool isSuccess) override;
  void OnGamePassClick() override {}
  void onShowWaitOpen() override;
  void onCloseWaitOpen() override;
  bool ShowRewardAD(const std::string& position, ads::AdShowListenerPtr adShowListener, bool needTips) override;
  bool ShowInterstitialAD(const std::string& position, ads::AdShowListenerPtr adShowListener) override;
  bool isOpenNativeAD() override;
  void OnReLogin() override {}
  void OnLoadWXHeadIcon(const engine::HttpImage*) override {}
  void OnMoneyChange() override {}
  void OnGoldChange() override {}
  void WeChatLoginFail() override;
  void OnGoalTipsWindowCLose() override {}
  RedPacketConfig GetRedPacketConfig() override;
  void OnPlaySound(RedPacketSoundEnum) override {}
  bool can888Show() override { return true; }
  void AddProps(int, int) override {}
  int GetPlayerLevel() override;
  int GetPlayerPassNum() override;
  bool isGameSoundMute() override { return false; }

  void onRedTaskTrigger() {}

  // Opens the packet the strategy-A overlay offers; the overlay installs it.
  static std::function<void()>& packetOpener();

 private:
  const game::GameConfig& Live() const;

  std::function<const game::GameConfig&()> liveConfig_;
  // The last document read and its red-packet record; each delivered configuration is
  // kept unchanged by the loader for the whole run, so its address identifies it.
  const game::GameConfig* parsedFrom_ = nullptr;
  RedPacketConfig parsed_;
  // Level passes counted without a board (the board keeps its own count).
  int passesWithoutBoard_ = 0;
};

}  // namespace quvi::cashRedPacket
