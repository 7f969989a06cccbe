#pragma once
#include <memory>
#include <optional>
#include <string>

#include "redpacket/core/Red6RequestRedPacketParameter.h"
#include "redpacket/variants/Red6WindowBase.h"

namespace quvi::cashRedPacket {

class Red6RequestRedPacketWindowCtrl;

// The strategy-F video gate: names the reward kind and opens the packet after
// a rewarded video, whose close sends the ticket request. Refusing it runs the
// opener's close action; every few refusals in a row show an interstitial,
// and from a configured number of openings within a day on an image
// interstitial comes with the gate.
class Red6RequestRedPacketWindow : public Red6WindowBase {
 public:
  static constexpr const char* kVideoPosition = "Red6RedPacket";

  void OnLoadSuccess() override;
  void OnCreate() override;
  engine::RectTransform* showNative() const override;

  // The title of a reward kind; empty outside 1 to 9.
  static std::string Title(int kind);
  // Gate openings counted within the last day; the counter starts again after
  // 24 hours without an opening. An unreadable stored time reads as 0.
  static int ReadOpenCount();
  static void WriteOpenCount(int count);

  // The two roads out of the gate.
  void Refuse();
  void Watch();

  Red6RequestRedPacketWindowCtrl* ctrl = nullptr;
  std::optional<Red6RequestRedPacketParameter> param;

 private:
  // Shared with the video's callbacks, which may outlive the window.
  struct VideoState {
    bool pending = false;
    bool paid = false;
  };
  void CountOpening();
  std::shared_ptr<VideoState> video_ = std::make_shared<VideoState>();
};

}  // namespace quvi::cashRedPacket
