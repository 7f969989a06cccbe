#pragma once
#include <memory>
#include <string>

#include "ads/AdShowListener.h"
#include "redpacket/core/RedPacketConfig.h"
#include "redpacket/core/RedPacketSoundEnum.h"

namespace engine {
struct HttpImage;
}

namespace quvi::cashRedPacket {

class GCNewLogin;

// The contract the game implements for the red-packet core: its live
// configuration, ads, sounds, funnel analytics, level counters and the
// WeChat-login failure. The core asks again on every use, never caching.
class RedPacketListener {
 public:
  virtual ~RedPacketListener() = default;

  virtual void onOpen() = 0;
  virtual void onInitSuccess(const GCNewLogin* loginReply) = 0;
  virtual void onRedPacketOpenCount() = 0;
  virtual void onRedPacketCloseCount() = 0;
  virtual void OnGamePassOpen(bool isSuccess) = 0;
  virtual void OnGamePassClick() = 0;
  virtual void onShowWaitOpen() = 0;
  virtual void onCloseWaitOpen() = 0;
  // Starts a rewarded video; its close callbacks get the ad's revenue record.
  virtual bool ShowRewardAD(const std::string& position, ads::AdShowListenerPtr adShowListener, bool needTips) = 0;
  virtual bool ShowInterstitialAD(const std::string& position, ads::AdShowListenerPtr adShowListener) = 0;
  virtual bool isOpenNativeAD() = 0;
  virtual void OnReLogin() = 0;
  // The WeChat head icon once known; null when there is none.
  virtual void OnLoadWXHeadIcon(const engine::HttpImage* icon) = 0;
  virtual void OnMoneyChange() = 0;
  virtual void OnGoldChange() = 0;
  virtual void WeChatLoginFail() = 0;
  virtual void OnGoalTipsWindowCLose() = 0;
  // The red-packet part of the game configuration in force now.
  virtual RedPacketConfig GetRedPacketConfig() = 0;
  virtual void OnPlaySound(RedPacketSoundEnum sound) = 0;
  virtual bool can888Show() = 0;
  virtual void AddProps(int propType, int num) = 0;
  virtual int GetPlayerLevel() = 0;
  virtual int GetPlayerPassNum() = 0;
  virtual bool isGameSoundMute() = 0;
};

}  // namespace quvi::cashRedPacket
