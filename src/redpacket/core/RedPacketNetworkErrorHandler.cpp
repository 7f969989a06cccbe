/*
 * Reacts to failed requests: it shows a tip for each, then gives login requests a second chance.
 * Install and Uninstall control the one subscription that feeds Handle.
 */
#include "redpacket/core/RedPacketNetworkErrorHandler.h"

#include "redpacket/core/CGBase.h"
#include "redpacket/core/RedPacketHubHooks.h"
#include "redpacket/core/RedPacketNetworkManager.h"

namespace quvi::cashRedPacket {

void RedPacketNetworkErrorHandler::Install() {
  // A repeated Install keeps the existing subscription, so one failure never shows the tip twice.
  if (subscription_) return;
  subscription_ = RedPacketNetworkManager::errorHandlerAction().Subscribe(&RedPacketNetworkErrorHandler::Handle);
}

void RedPacketNetworkErrorHandler::Uninstall() {
  if (!subscription_) return;
  subscription_->Release();
  subscription_.reset();
}

void RedPacketNetworkErrorHandler::Handle(const std::shared_ptr<CGBase>& request) {
  RedPacketHubHooks& hooks = RedPacketHubHooks::Instance();
  hooks.showTip("网络连接失败!");
  // Requests other than logins end here, with just the tip.
  if (!request || !request->IsLoginMsg()) return;
  if (hooks.needWeChatLogin()) {
    hooks.weChatLoginFail();
    return;
  }
  // The same object goes again; every send re-stamps its identity and time.
  hooks.delayUnscaled(1.0f, [request] { request->SendMessage(5000); });
}

}  // namespace quvi::cashRedPacket
