#pragma once
#include "framework/ui/WindowBase.h"

namespace quvi::cashRedPacket {

class RedPacketFangChenMiWindowCtrl;

// The play-time-limit notice: today's play earns no more rewards.
class RedPacketFangChenMiWindow : public framework::WindowBase {
 public:
  static constexpr const char* kNotice =
      "\u3000\u3000您今天的游戏时长已经很长了，根据健康系统规则您今日将无法获得奖励，请明日再来!";

  void OnLoadSuccess() override;

  RedPacketFangChenMiWindowCtrl* ctrl = nullptr;
};

}  // namespace quvi::cashRedPacket
