#pragma once
#include <string>
#include <vector>

#include "redpacket/core/RedPacketEnums.h"

namespace quvi::cashRedPacket {

// The routing decisions of level passes and rewards by strategy letter, as
// plain values: which window shows a reward, what a level-pass reply shows,
// which ad the server asked for, and when the strategy-D after-pass windows
// are due.
class RedPacketRewardRouter {
 public:
  // The reward popup of a strategy for a reward origin.
  static std::string RewardWindow(const std::string& letter, DoubleRewardType type);
  // Whether that popup takes the strategy-C parameter record.
  static bool UsesRed3Params(const std::string& letter) { return letter == "C"; }

  enum class PassDisplay { None, FirstReward, RewardWindow };
  // What a level-pass reply shows: the first-pass notice (strategy B's very
  // first pass with an amount), a reward popup, or nothing.
  static PassDisplay GamePassDisplay(const std::string& letter, int totalPassCount, int result, double amount);
  // The popups closed before a level-pass reward opens.
  static const std::vector<std::string>& RewardWindowsToClose();
  // The withdrawal guide is appended to the close action (guide state 1).
  static bool GuideOnClose(const std::string& letter, int totalCashDrawCount);

  enum class ServerAd { None, Interstitial, InterstitialInsteadOfVideo, RewardVideo };
  static ServerAd ServerAdFor(int hadAdShow, bool rewardVideoReady);
  static const char* ServerAdPosition(ServerAd ad);

  // Strategy D: the after-pass windows are due on every multiple of the interval
  // (an interval of 0 or less only while no pass was made today).
  static bool GamePassWindowsDue(int todayPassCount, int interval);
};

}  // namespace quvi::cashRedPacket
