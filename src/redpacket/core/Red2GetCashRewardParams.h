#pragma once
#include <functional>
#include <string>

#include "redpacket/core/RedPacketEnums.h"

namespace quvi::cashRedPacket {

// Open parameters of the reward popups of strategies A, B, D, E and F.
struct Red2GetCashRewardParams {
  double money = 0;
  int bonusType = 0;  // 1: gold
  DoubleRewardType doubleRewardType = DoubleRewardType::None;
  std::function<void()> closeAction;
};

// Open parameters of the strategy-C reward popup.
struct Red3GetRedPacketRewardParams {
  double money = 0;
  int bonusType = 0;
  double extraMoney = 0;
  bool isShowNative = false;
  DoubleRewardType doubleRewardType = DoubleRewardType::None;
  std::function<void()> closeAction;
};

// Open parameters of the bonus popup after a server-requested doubling video.
struct Red2GetADRewardWindowParameter {
  int bonusType = 0;
  std::string desc;
  std::string btnDesc;
  std::function<void()> closeAction;
};

}  // namespace quvi::cashRedPacket
