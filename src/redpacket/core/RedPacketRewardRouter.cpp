/*
 * Turns strategy letters, pass counts and reply values into window names, enum values and yes/no
 * answers. The functions keep no changing state and open nothing themselves, so acting on a result
 * is left to the caller. ServerAdPosition accepts the values that ServerAdFor returns.
 */
#include "redpacket/core/RedPacketRewardRouter.h"

namespace quvi::cashRedPacket {

std::string RedPacketRewardRouter::RewardWindow(const std::string& letter, DoubleRewardType type) {
  if (letter == "C") return "Red3GetRedPacketRewardWindow";
  if (letter == "D") {
    if (type == DoubleRewardType::EveryDayTask || type == DoubleRewardType::Achieve) return "Red4SmallGetRewardWindow";
    return "Red4GetCashRewardWindow";
  }
  return "Red2GetCashRewardWindow";
}

RedPacketRewardRouter::PassDisplay RedPacketRewardRouter::GamePassDisplay(const std::string& letter,
                                                                          int totalPassCount, int result,
                                                                          double amount) {
  // On strategy B's first pass only the amount counts: with 0 it ends in None here and never
  // reaches the result test below.
  if (letter == "B" && totalPassCount == 1) return amount > 0 ? PassDisplay::FirstReward : PassDisplay::None;
  // Later B passes go by result and ignore the amount; the other letters do the opposite.
  if (letter == "B") return result != 0 ? PassDisplay::RewardWindow : PassDisplay::None;
  return amount > 0 ? PassDisplay::RewardWindow : PassDisplay::None;
}

const std::vector<std::string>& RedPacketRewardRouter::RewardWindowsToClose() {
  static const std::vector<std::string> windows = {"Red2GetCashRewardWindow", "Red3GetRedPacketRewardWindow",
                                                   "Red4GetCashRewardWindow"};
  return windows;
}

bool RedPacketRewardRouter::GuideOnClose(const std::string& letter, int totalCashDrawCount) {
  return (letter == "B" && totalCashDrawCount == 1) || letter == "D";
}

RedPacketRewardRouter::ServerAd RedPacketRewardRouter::ServerAdFor(int hadAdShow, bool rewardVideoReady) {
  if (hadAdShow == 2) return ServerAd::Interstitial;
  // A video that is not ready becomes an interstitial with its own enum value, so its position
  // string differs from a plain interstitial's.
  if (hadAdShow == 1) return rewardVideoReady ? ServerAd::RewardVideo : ServerAd::InterstitialInsteadOfVideo;
  return ServerAd::None;
}

const char* RedPacketRewardRouter::ServerAdPosition(ServerAd ad) {
  switch (ad) {
    case ServerAd::Interstitial:
    case ServerAd::RewardVideo:
      return "GamePassServerCtrl";
    case ServerAd::InterstitialInsteadOfVideo:
      return "GamePassServerCtrlInter";
    default:
      return "";
  }
}

bool RedPacketRewardRouter::GamePassWindowsDue(int todayPassCount, int interval) {
  // Handled first because the modulo below would divide by zero.
  if (interval <= 0) return todayPassCount == 0;
  // With interval 3 this holds for counts 0, 3 and 6.
  return todayPassCount % interval == 0;
}

}  // namespace quvi::cashRedPacket
