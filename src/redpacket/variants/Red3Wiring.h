#pragma once

namespace quvi::cashRedPacket {

// Connects strategy C's windows to the red-packet core: the hub's 88-wheel
// rules and the 100-chance tip the ad-count reply asks for. Installed at the
// start of the run; tests call Install after resetting the core.
class Red3Wiring {
 public:
  static void Install();
};

}  // namespace quvi::cashRedPacket
