#pragma once

namespace quvi::cashRedPacket {

// Connects the strategy-F windows to the red-packet hub: the main-screen
// entry also opens the head-up window (after the game's red-envelope panel
// the app installed), and level passes refill the bubble plane. Installed
// once at start; tests call Install after resetting the hub's hooks.
class Red6HubWiring {
 public:
  static void Install();
};

}  // namespace quvi::cashRedPacket
