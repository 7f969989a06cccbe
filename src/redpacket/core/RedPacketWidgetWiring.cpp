// Routes the red-packet core's badge, tip and plugin calls to the widgets and
// bridges of this folder, once at start-up.
#include <any>
#include <functional>
#include "redpacket/core/CGRed6CaptchaCheck.h"
#include "redpacket/core/Red2AndroidUtils.h"
#include "redpacket/core/Red2RedPoint.h"
#include "redpacket/core/RedPacketGlobalConfig.h"
#include "redpacket/core/RedPacketHubHooks.h"
#include "redpacket/core/RedPacketHubServices.h"
#include "redpacket/core/VerifyCodeSDK.h"
#include "redpacket/core/WeChatComponent.h"

namespace quvi::cashRedPacket {

namespace {
// The WeChat bridge on the hub's object, so the plugin's "LoginCallback"
// reaches both (the hub starts the login without a callback of its own).
WeChatComponent* HubWeChat() {
  if (WeChatComponent* wechat = WeChatComponent::Instance()) return wechat;
  engine::GameObject* hub = engine::GameObject::Find("GlobalRedPacketManager");
  if (!hub) return nullptr;
  return hub->AddComponent<WeChatComponent>();
}

[[maybe_unused]] const bool kWired = [] {
  Red2RedPoint::InstallHubHooks();
  WeChatComponent::AppIdSource() = [] { return RedPacketGlobalConfig::WeChatAppId; };
  RedPacketHubServices& s = RedPacketHubServices::Instance();
  s.nativeToast = [](const std::string& text, int type) { Red2AndroidUtils::Instace().ShowTips(text, type); };
  s.isWeChatInstalled = [] {
    WeChatComponent* wechat = HubWeChat();
    return wechat && wechat->IsWechatInstalled();
  };
  s.weChatLogin = [](const std::string& state) {
    if (WeChatComponent* wechat = HubWeChat()) wechat->WeChatLogin(state, nullptr);
  };
  s.openCaptcha = [] { VerifyCodeSDK::Instance()->ShowView(&CGRed6CaptchaCheck::verifyCallBack); };
  return true;
}();
}  // namespace

}  // namespace quvi::cashRedPacket
