#pragma once
#include "redpacket/core/RedPacketConfig.h"

namespace quvi::cashRedPacket {

// The open rules of the strategy-F entry icons, read live on every call.
class Red6IconRules {
 public:
  static RedPacketConfig Config();
  // Clock-in: switched on, the "dakaModule" granted and at least one table row.
  static bool DakaOpen();
  // Sign-in: switched on and the "qiandaoModule" granted.
  static bool SignOpen();
  static bool HasModule(const char* module);
};

}  // namespace quvi::cashRedPacket
