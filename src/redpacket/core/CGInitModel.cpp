/*
 * Fills in the configuration request when it is built and picks its path by strategy letter.
 */
#include "redpacket/core/CGInitModel.h"

#include "platform/core/Log.h"
#include "redpacket/core/RedPacketHubHooks.h"
#include "redpacket/core/CGRegister.h"
#include "redpacket/core/RedPacketEnvironment.h"

namespace quvi::cashRedPacket {

std::string CGInitModel::GetPath() {
  // The paths differ in more than the prefix (C and D end in "simple_models", E and F in
  // "simple_modules"), so each is spelled out instead of using StrategyPrefix.
  std::string letter = UserStrategy();
  if (letter == "C") return "c/init/simple_models";
  if (letter == "D") return "/d/init/simple_models";
  if (letter == "E") return "/e/init/simple_modules";
  if (letter == "F") return "/f/init/simple_modules";
  return "init/simple/models";
}

CGInitModel::CGInitModel() {
  // Keeps SendMessage from starting a login for this request.
  isLoginMsg = true;
  language = RedPacketEnvironment::Instance().systemLanguageChinese() ? 0 : 1;
  versionId = 1;
  gamePackage = RedPacketHubHooks::Instance().applicationName();
  std::shared_ptr<GCRegister> reg = GCRegister::Instance();
  // Read once, here: a request built before a register reply exists keeps an empty sub-type.
  sub_user_type = reg ? reg->sub_user_type : "";
}

}  // namespace quvi::cashRedPacket
