/*
 * Picks the path of the bind request from the stored strategy letter. A letter outside C to F, or
 * none, gives the path without a prefix, where StrategyPrefix would put "new/" in front.
 */
#include "redpacket/core/CGBindWechat.h"

#include "platform/core/Log.h"
#include "redpacket/core/RedPacketHubHooks.h"

namespace quvi::cashRedPacket {

REDPACKET_REPLY(GCBindWechat);

std::string CGBindWechat::GetPath() {
  std::string letter = UserStrategy();
  if (letter == "C") return "c/bind/wechat";
  if (letter == "D") return "d/bind/wechat";
  if (letter == "E") return "e/bind/wechat";
  if (letter == "F") return "f/bind/wechat";
  return "bind/wechat";
}

}  // namespace quvi::cashRedPacket
