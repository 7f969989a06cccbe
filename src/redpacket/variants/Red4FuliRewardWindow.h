#pragma once
#include "framework/ui/WindowBase.h"
#include "redpacket/core/InFlightGuard.h"

namespace quvi::cashRedPacket {

class Red4FuliRewardWindowCtrl;

// The welfare points the get-one button won, with a video button that adds
// the double; the points arrive through the ad-count reply.
class Red4FuliRewardWindow : public framework::WindowBase {
 public:
  void OnLoadSuccess() override;
  void Double();

  int showExp = 0;
  int doubleExp = 0;
  Red4FuliRewardWindowCtrl* ctrl = nullptr;

 private:
  InFlightGuard doubling_;
};

}  // namespace quvi::cashRedPacket
