#include "redpacket/core/RedPacketFEvent.h"

#include <string>

namespace quvi::cashRedPacket {

#define RED_PACKET_EVENT(Name, ...)                        \
  framework::FEvent<__VA_ARGS__>& RedPacketFEvent::Name() { \
    static framework::FEvent<__VA_ARGS__> event;            \
    return event;                                           \
  }

RED_PACKET_EVENT(ExtraTicketChange)
RED_PACKET_EVENT(CurrTicketChange)
RED_PACKET_EVENT(CashNumChange)
RED_PACKET_EVENT(GamePassRedPacketOver)
RED_PACKET_EVENT(Red6RedHelpShowIcon)
RED_PACKET_EVENT(GamePassRedPacketLongStateChange, bool)
#undef RED_PACKET_EVENT

bool RedPacketFEvent::Raise(const std::string& name) {
  if (name == "ExtraTicketChange") ExtraTicketChange().BroadCastEvent();
  else if (name == "CurrTicketChange") CurrTicketChange().BroadCastEvent();
  else if (name == "CashNumChange") CashNumChange().BroadCastEvent();
  else if (name == "GamePassRedPacketOver") GamePassRedPacketOver().BroadCastEvent();
  else if (name == "Red6RedHelpShowIcon") Red6RedHelpShowIcon().BroadCastEvent();
  else return false;
  return true;
}

}  // namespace quvi::cashRedPacket
