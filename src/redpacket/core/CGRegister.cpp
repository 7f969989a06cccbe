/*
 * Holds the current register reply and turns its account text into a login object on demand, as
 * GCNewLogin or as GCLogin.
 */
#include "redpacket/core/CGRegister.h"

#include "platform/core/Log.h"
#include "redpacket/core/CGLogin.h"
#include "redpacket/core/GCNewLogin.h"

namespace quvi::cashRedPacket {

REDPACKET_REPLY(GCRegister);

// Returned by reference so that callers can replace the pointer; null until one does.
std::shared_ptr<GCRegister>& GCRegister::Instance() {
  static std::shared_ptr<GCRegister> instance;
  return instance;
}

const std::vector<std::string>& GCRegister::GetSubModuleList() {
  // Fills the optional once, so the returned reference has a list to refer to.
  if (!subModuleList) subModuleList.emplace();
  return *subModuleList;
}

std::shared_ptr<GCNewLogin> GCRegister::gcNewLoginData() const { return GCNewLogin::FromText(userEntity); }

std::shared_ptr<GCLogin> GCRegister::gcLoginData() const {
  auto login = std::make_shared<GCLogin>();
  engine::JsonResult result = engine::FromJsonText(userEntity, *login);
  if (!result) {
    engine::Debug::LogError("[RedPacket] strategy-A login record does not parse: " + result.error);
    return nullptr;
  }
  return login;
}

CGRegister::CGRegister(std::string code) : CGLoginBase("register"), code(std::move(code)) {
  // Read at construction, so later changes don't reach this request.
  supportUserType = RedPacketHubHooks::Instance().sdkSupportUserType();
}

}  // namespace quvi::cashRedPacket
