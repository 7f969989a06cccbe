#pragma once
#include "redpacket/variants/Red6WindowBase.h"

namespace quvi::cashRedPacket {

class Red6GamePassRewardWindowCtrl;

// The level-pass reward window of the main-screen icon: a banner after half
// a second, a late close button, and the banner hidden again on close; its
// button leads back to the game.
class Red6GamePassRewardWindow : public Red6WindowBase {
 public:
  void OnLoadSuccess() override;
  void OnClose() override;
  bool isShowBanner() const override { return true; }
  Red6GamePassRewardWindowCtrl* ctrl = nullptr;
};

}  // namespace quvi::cashRedPacket
