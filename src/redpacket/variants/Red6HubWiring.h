#pragma once

namespace quvi::cashRedPacket {

// Connects the strategy-F windows to the red-packet hub: the main-screen
// entry also opens the head-up window (after the game's red-envelope panel
// the app installed), level passes refill the bubble plane, and the
// strategy-F events the core raises by name reach their static events. Installed
// once at start; tests call Install after resetting the hub's hooks.
class Red6HubWiring {
 public:
  static void Install();
};

}  // namespace quvi::cashRedPacket
