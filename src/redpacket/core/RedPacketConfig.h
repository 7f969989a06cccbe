#pragma once
#include <string>
#include <vector>

#include "platform/json/Json.h"

namespace quvi::cashRedPacket {

// The red-packet feature switches and intervals: the object "redPacketConfig"
// of the game configuration. Field names are the keys of that JSON object;
// the defaults are those of a record the configuration does not mention.
struct RedPacketConfig {
  bool isOpenRedEnvelope = false;  // master switch
  bool isOpenPhoneWheel = false;
  std::vector<std::string> redPacketServerUrl;
  bool debugOn = false;
  bool isForceOpenRed = true;
  bool isADSuccessCountTime = false;
  float getRedPacketSuccessInterval = 50;
  float getRedPacketFailInterval = 30;
  float getRedPacketWaitInterval = 20;
  float firstRedPacketInterval = 15;
  int redPacketCloseEventNum = 1;
  int redPacketOpenEventNum = 5;
  bool isAbroad = false;
  std::string fakerPacketName;
  bool showGetEffect = false;
  std::string winnersUrl;
  int abroadCloseRedCpInterval = 1;
  int abroadFreeRedNum = 3;
  bool red2_isOpenRedRain = false;
  bool red2_isOpenSign = true;
  bool red2_isOpenLottery = false;
  bool red2_isTenCountDownRed = true;
  bool red3_isOpenTigerWheel = true;
  int red3_888CheckShowInterval = 60;
  float red3_888InterVideoMinPiece = 0.01525f;
  int red3_888ShowInterval = 500;
  int maxSignDay = 50;
  bool red3_isOpen88Plane = true;
  bool red3_isOpen100Plane = true;
  float taskOpenCashLimit = 250;
  int red3_888CashLimit = 250;
  int red3_normalCloseCPInterval = 3;
  bool red3_GetRewardOpenNative = false;
  std::string aboutUsUrl;
  std::string logoutUrl;
  bool isCanLogout = true;
  bool isShowPlayerInfo = true;
  bool red4_isOpenSign = true;
  bool red4_isOpenFuLi = true;
  bool red4_isOpenDailyRed = true;
  int red4_GamePassOpenWindowInterval = 15;
  int red4_ContinuousCloseShowCP = 2;
  bool isOpenTask = true;
  std::vector<std::string> forceCloseModel;
  bool red2_HaveGold = true;
  bool red4_OpenLuckRed = true;
  bool red5_isDaKaEnabled = true;
  int red5_DaKaShowMoney = 330;
  float showImageCPInterval = 40;
  bool abroad_isGoldPlaneEnable = true;
  float abroad_BubbleInterval = 45;
  bool abroad_isEveryDayNotificationsEnable = true;
  bool abroad_isMoneyNotificationsEnable = true;
  float abroad_GoldInterval = 3;
  bool red6_GamePassRewardIcon = true;
  bool red6_PiggyBankIcon = true;
  bool red6_isOpenWheel = true;
  bool red6_isOpenBubble = true;
  bool red6_isOpenCashNumAdd = true;
  int red6_openRedPacketImageStartTime = 10;
  int red6_getPacketImageCPInterval = 1;
  float red6_getPacketImageCPDelay = 0.5f;
  bool isForceWechatLogin = true;
  bool trackingCashReport = true;
};
JSON_FIELDS(RedPacketConfig, void, isOpenRedEnvelope, isOpenPhoneWheel, redPacketServerUrl, debugOn, isForceOpenRed,
            isADSuccessCountTime, getRedPacketSuccessInterval, getRedPacketFailInterval, getRedPacketWaitInterval,
            firstRedPacketInterval, redPacketCloseEventNum, redPacketOpenEventNum, isAbroad, fakerPacketName,
            showGetEffect, winnersUrl, abroadCloseRedCpInterval, abroadFreeRedNum, red2_isOpenRedRain,
            red2_isOpenSign, red2_isOpenLottery, red2_isTenCountDownRed, red3_isOpenTigerWheel,
            red3_888CheckShowInterval, red3_888InterVideoMinPiece, red3_888ShowInterval, maxSignDay,
            red3_isOpen88Plane, red3_isOpen100Plane, taskOpenCashLimit, red3_888CashLimit,
            red3_normalCloseCPInterval, red3_GetRewardOpenNative, aboutUsUrl, logoutUrl, isCanLogout,
            isShowPlayerInfo, red4_isOpenSign, red4_isOpenFuLi, red4_isOpenDailyRed,
            red4_GamePassOpenWindowInterval, red4_ContinuousCloseShowCP, isOpenTask, forceCloseModel,
            red2_HaveGold, red4_OpenLuckRed, red5_isDaKaEnabled, red5_DaKaShowMoney, showImageCPInterval,
            abroad_isGoldPlaneEnable, abroad_BubbleInterval, abroad_isEveryDayNotificationsEnable,
            abroad_isMoneyNotificationsEnable, abroad_GoldInterval, red6_GamePassRewardIcon, red6_PiggyBankIcon,
            red6_isOpenWheel, red6_isOpenBubble, red6_isOpenCashNumAdd, red6_openRedPacketImageStartTime,
            red6_getPacketImageCPInterval, red6_getPacketImageCPDelay, isForceWechatLogin, trackingCashReport)

}  // namespace quvi::cashRedPacket
