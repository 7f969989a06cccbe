#pragma once
#include <string>
#include <vector>

#include "redpacket/core/RedPacketListener.h"

// The desktop stand-in of the game's red-packet listener, used until the
// game's own listener and start-up chain start the core: red packets on, no
// forced WeChat login, the server addresses of the setting
// "redpacket.serverUrl" (comma-separated), ads through the ad gateway.
class DesktopRedPacketListener : public quvi::cashRedPacket::RedPacketListener {
 public:
  explicit DesktopRedPacketListener(std::vector<std::string> serverUrls);

  // The addresses of a comma-separated list, blanks dropped.
  static std::vector<std::string> ParseUrls(const std::string& text);

  void onOpen() override {}
  void onInitSuccess(const quvi::cashRedPacket::GCNewLogin*) override {}
  void onRedPacketOpenCount() override {}
  void onRedPacketCloseCount() override {}
  void OnGamePassOpen(bool isSuccess) override;
  void OnGamePassClick() override {}
  void onShowWaitOpen() override {}
  void onCloseWaitOpen() override {}
  bool ShowRewardAD(const std::string& position, ads::AdShowListenerPtr adShowListener, bool needTips) override;
  bool ShowInterstitialAD(const std::string& position, ads::AdShowListenerPtr adShowListener) override;
  bool isOpenNativeAD() override { return false; }
  void OnReLogin() override {}
  void OnLoadWXHeadIcon(const engine::HttpImage*) override {}
  void OnMoneyChange() override {}
  void OnGoldChange() override {}
  void WeChatLoginFail() override {}
  void OnGoalTipsWindowCLose() override {}
  quvi::cashRedPacket::RedPacketConfig GetRedPacketConfig() override { return config_; }
  void OnPlaySound(quvi::cashRedPacket::RedPacketSoundEnum) override {}
  bool can888Show() override { return true; }
  void AddProps(int, int) override {}
  int GetPlayerLevel() override { return 1; }
  int GetPlayerPassNum() override { return passes_; }
  bool isGameSoundMute() override { return false; }

 private:
  quvi::cashRedPacket::RedPacketConfig config_;
  int passes_ = 0;
};
