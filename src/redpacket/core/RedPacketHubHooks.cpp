#include "redpacket/core/RedPacketHubHooks.h"

#include "platform/core/Log.h"
#include "platform/tween/DOTween.h"
#include "redpacket/core/ReplyDispatcher.h"

namespace quvi::cashRedPacket {
namespace {

void Skipped(const std::string& what) { engine::Debug::Log("[RedPacket] not wired yet, skipped: " + what); }

RedPacketHubHooks Defaults() {
  RedPacketHubHooks h;
  h.isLoginSuccess = [] { return true; };
  h.sendLoginMsg = [] { Skipped("SendLoginMsg"); };
  h.sendInitModelMsg = [] { Skipped("SendInitModelMsg"); };
  h.needWeChatLogin = [] { return false; };
  h.weChatLoginFail = [] { Skipped("WeChatLoginFail"); };
  h.addMessageEvent = [](const std::string& type, ReplyHandler handler, bool canMulti) {
    ReplyDispatcher::Instance().AddMessageEvent(type, std::move(handler), canMulti);
  };
  h.serverUrl = [] { return std::string(); };
  h.applicationName = [] { return std::string("com.hexmerge.game"); };
  h.sdkSupportUserType = [] { return std::vector<std::string>{"A", "B", "C", "D", "E", "F"}; };
  h.moneyToGoldRate = [] { return 10000; };
  h.isNeedTriggerRed = [] { return false; };
  h.red5AutoOpenPacket = [] { return false; };
  h.red3100WindowIsOpen = [] { return false; };
  h.dTenSignCanCash = [] { return false; };
  h.onMoneyChange = [](float) {};
  h.onGoldChange = [](int64_t) {};
  h.raiseEvent = [](const std::string&) {};
  h.raiseEventWith = [](const std::string&, const std::any&) {};
  h.setNumberBadge = [](const std::string&, int) {};
  h.getNumberBadge = [](const std::string&) { return 0; };
  h.setTextBadge = [](const std::string&, const std::string&) {};
  h.showTip = [](const std::string& text) { engine::Debug::Log("[RedPacket] tip: " + text); };
  h.openWindow = [](const std::string& window, const std::any&) { Skipped("open " + window); };
  h.closeWindow = [](const std::string& window) { Skipped("close " + window); };
  h.isWindowOpen = [](const std::string&) { return false; };
  h.run = [](const std::string& action, const std::any&) { Skipped(action); };
  h.trackEvent = [](const std::string&, const std::map<std::string, std::string>&) {};
  h.delayUnscaled = [](float seconds, std::function<void()> action) {
    engine::DOTween::DelayedCall(seconds, std::move(action), /*ignoreTimeScale=*/true);
  };
  return h;
}

}  // namespace

RedPacketHubHooks& RedPacketHubHooks::Instance() {
  static RedPacketHubHooks hooks = Defaults();
  return hooks;
}

void RedPacketHubHooks::Reset() { Instance() = Defaults(); }

}  // namespace quvi::cashRedPacket
