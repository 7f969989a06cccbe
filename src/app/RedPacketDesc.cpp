// The red-packet texts and addresses the board owner writes at start: the WeChat app id
// and the policy pages of the application configuration, and the product name the
// engine reports (the setting "app.productName") in place of every "{0}" of the
// lottery rules and the cancellation text.
#include <string>

#include "framework/config/AppConfig.h"
#include "platform/core/FrameHooks.h"
#include "platform/core/SystemInfo.h"
#include "redpacket/core/RedPacketGlobalConfig.h"

namespace app {
namespace {

std::string WithName(std::string text, const std::string& name) {
  for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + name.size()))
    text.replace(at, 3, name);
  return text;
}

const int kHook = engine::FrameHooks::AddStartup(
    [] {
      namespace rp = quvi::cashRedPacket;
      const framework::AppConfig& app = framework::AppConfig::Instance();
      rp::RedPacketGlobalConfig::WeChatAppId = app.wxAppId;
      rp::RedPacketGlobalConfig::yinsizhenceUrl = app.privacyPolicyUrl;
      rp::RedPacketGlobalConfig::yonghuxieyiUrl = app.userAgreementUrl;
      const std::string name = engine::SystemInfo::productName();
      rp::RedPacketGlobalConfig::Red2LotteryExplainDesc = WithName(rp::RedPacketGlobalConfig::Red2LotteryExplainDesc, name);
      rp::RedPacketGlobalConfig::logoutWindowDesc = WithName(rp::RedPacketGlobalConfig::logoutWindowDesc, name);
    },
    engine::FrameHooks::kSceneLoadedOrder - 3);

}  // namespace
}  // namespace app
