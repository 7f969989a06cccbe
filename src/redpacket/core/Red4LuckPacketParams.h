#pragma once
#include <functional>
#include <utility>

#include "framework/ui/UIOpenWindowParameterBase.h"

namespace quvi::cashRedPacket {

// Open parameters of strategy D's lucky packet: the pass to report after the
// video, and what runs when the packet closes or its report fails.
struct Red4LuckPacketParams : framework::UIOpenWindowParameterBase {
  std::function<void()> CloseAction;
  std::function<void()> FailAction;
  int maxPassId = 0;
  int playerLevel = 0;

  Red4LuckPacketParams() = default;
  Red4LuckPacketParams(int maxPassId, int playerLevel, std::function<void()> closeAction,
                       std::function<void()> failAction)
      : CloseAction(std::move(closeAction)), FailAction(std::move(failAction)), maxPassId(maxPassId),
        playerLevel(playerLevel) {}
};

}  // namespace quvi::cashRedPacket
