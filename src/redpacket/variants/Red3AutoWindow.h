#pragma once
#include "framework/ui/WindowBase.h"

namespace quvi::cashRedPacket {

class Red3AutoWindowCtrl;

// Strategy C's head-up window over the board: the 88 and 100 wheel icons,
// the online countdown packet, the slide-in draw-chance tips and a
// level-pass button. The hub opens and closes it.
class Red3AutoWindow : public framework::WindowBase {
 public:
  void OnLoadSuccess() override;

  Red3AutoWindowCtrl* ctrl = nullptr;
};

}  // namespace quvi::cashRedPacket
