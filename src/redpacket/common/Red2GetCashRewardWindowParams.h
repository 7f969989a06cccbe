#pragma once
#include <functional>
#include <utility>

#include "framework/ui/UIOpenWindowParameterBase.h"
#include "redpacket/core/RedPacketEnums.h"

namespace quvi::cashRedPacket {

// Open parameters of the reward popup as the windows of this layer pass
// them (the hub passes its own Red2GetCashRewardParams, without welfare).
struct Red2GetCashRewardWindowParams : framework::UIOpenWindowParameterBase {
  double money = 0;       // yuan, or gold coins when bonusType is 1
  double fuLiReward = 0;  // welfare points, 0 when the reward has none
  int bonusType = 0;      // 1: gold, else cash
  DoubleRewardType RewardType = DoubleRewardType::None;
  std::function<void()> closeAction;

  Red2GetCashRewardWindowParams() = default;
  Red2GetCashRewardWindowParams(double money, int bonusType, DoubleRewardType rewardType,
                                std::function<void()> closeAction)
      : money(money), bonusType(bonusType), RewardType(rewardType), closeAction(std::move(closeAction)) {}
  Red2GetCashRewardWindowParams(double money, int bonusType, double fuLiReward, DoubleRewardType rewardType,
                                std::function<void()> closeAction)
      : money(money), fuLiReward(fuLiReward), bonusType(bonusType), RewardType(rewardType),
        closeAction(std::move(closeAction)) {}
};

}  // namespace quvi::cashRedPacket
