#pragma once
#include "framework/ui/WindowBase.h"

namespace quvi::cashRedPacket {

class Red4AutoWindowCtrl;

// Strategy D's head-up window over the game: the balance bar and the entry
// icons of the strategy, each showing itself by its own rule. It has no close
// control; the hub opens and closes it.
class Red4AutoWindow : public framework::WindowBase {
 public:
  void OnLoadSuccess() override;

  // The test pass: stores the next level and pass, then reports it through
  // the strategy's lucky-packet road.
  static void SendTestGamePass();

  Red4AutoWindowCtrl* ctrl = nullptr;
};

}  // namespace quvi::cashRedPacket
