#pragma once
#include <optional>
#include <string>

#include "framework/ui/WindowBase.h"
#include "redpacket/core/Red6ReceiveRedPacketParams.h"

namespace quvi::cashRedPacket {

class Red6ReceiveRedPacketWindowCtrl;

// The strategy-F result: "红包券x" and the tickets won. Closing it flies the
// packets to the balance bar and the piggy bank, then leads on: the
// withdrawal guide, the wheel again or the help window; a clock-in reward
// first reopens the clock-in window and flies when that one closes.
class Red6ReceiveRedPacketWindow : public framework::WindowBase {
 public:
  static constexpr const char* kCountKey = "Red6OpenRedPacketWindowNum";

  void OnLoadSuccess() override;
  void OnCreate() override;
  void OnClose() override;

  static std::string RewardText(int tickets) { return "红包券x" + std::to_string(tickets); }
  // The coin flights, then the follow-up of the kind.
  static void FlyAndFollowUp(Red6DividentType kind);
  static void FollowUp(Red6DividentType kind);

  Red6ReceiveRedPacketWindowCtrl* ctrl = nullptr;
  std::optional<Red6ReceiveRedPacketParams> param;
};

}  // namespace quvi::cashRedPacket
