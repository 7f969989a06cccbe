#pragma once
#include "framework/ui/WindowBase.h"

namespace quvi::cashRedPacket {

// Strategy F's head-up window over the game screen: the ticket balance, the
// piggy bank and the row of entry icons in a band above the board, the
// bubbles, the multiplier and the kept level packet beside it. Each entry is
// a RedPacketModel that opens itself by its own rule; the window only holds
// them. Opened with the game's red-envelope panel as strategy F's
// main-screen entry.
class Red6AutoWindow : public framework::WindowBase {
 public:
  static constexpr const char* kClass = "Red6AutoWindow";
};

}  // namespace quvi::cashRedPacket
