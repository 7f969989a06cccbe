#pragma once
#include "framework/events/FEvent.h"

namespace quvi::cashRedPacket {

// Static events of the strategy-F windows and the ticket balances.
class RedPacketFEvent {
 public:
  static framework::FEvent<>& ExtraTicketChange();
  static framework::FEvent<>& CurrTicketChange();
  static framework::FEvent<>& CashNumChange();
  static framework::FEvent<>& GamePassRedPacketOver();
  static framework::FEvent<>& Red6RedHelpShowIcon();
  static framework::FEvent<bool>& GamePassRedPacketLongStateChange();
  // Raises an argument-less event by name; false for an unknown name.
  static bool Raise(const std::string& name);
};

}  // namespace quvi::cashRedPacket
