#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace quvi::cashRedPacket {

class CGBase;
class GCBase;
using ReplyHandler = std::function<void(GCBase&)>;

// The red-packet core's calls into the hub, the settings, the badges, the tips
// and the windows above it. The hub fills these when it starts; until then each
// default does the safe minimum (logs what was skipped, answers "nothing").
// Names of events, badges and windows are the ones the hub and windows use.
struct RedPacketHubHooks {
  // Hub state and login.
  std::function<bool()> isLoginSuccess;
  std::function<void()> sendLoginMsg;
  std::function<void()> sendInitModelMsg;
  // A forced WeChat login is pending (no player id yet), and the listener's answer to its failure.
  std::function<bool()> needWeChatLogin;
  std::function<void()> weChatLoginFail;
  // Reply handlers by reply-class name (defaults to the shared ReplyDispatcher).
  std::function<void(const std::string& replyType, ReplyHandler handler, bool canMulti)> addMessageEvent;

  // Settings.
  std::function<std::string()> serverUrl;
  std::function<std::string()> applicationName;
  std::function<std::vector<std::string>()> sdkSupportUserType;
  std::function<int()> moneyToGoldRate;
  std::function<bool()> isNeedTriggerRed;
  std::function<bool()> red5AutoOpenPacket;
  std::function<bool()> red3100WindowIsOpen;
  std::function<bool()> dTenSignCanCash;
  // The listener's balance hooks.
  std::function<void(float money)> onMoneyChange;
  std::function<void(int64_t gold)> onGoldChange;

  // Static events without argument, by name: "RedPacketStateChangeEvent",
  // "DaKaProgressChangeEvent", "CurrTicketChange", "ExtraTicketChange",
  // "CashNumChange", "GamePassRedPacketOver".
  std::function<void(const std::string& event)> raiseEvent;
  // Static events with one argument: "GamePassRedPacketLongStateChange" (bool).
  std::function<void(const std::string& event, const std::any& argument)> raiseEventWith;

  // Badges: numeric ("AllTask", "Red4Sign", ...) and text ("Red6Daka").
  std::function<void(const std::string& kind, int count)> setNumberBadge;
  std::function<int(const std::string& kind)> getNumberBadge;
  std::function<void(const std::string& kind, const std::string& text)> setTextBadge;

  // The red-packet tip (a short toast-like text).
  std::function<void(const std::string& text)> showTip;
  // Windows by class name; the parameter record is the window's own.
  std::function<void(const std::string& windowClass, const std::any& parameter)> openWindow;
  std::function<void(const std::string& windowClass)> closeWindow;
  std::function<bool(const std::string& windowClass)> isWindowOpen;

  // Work owned by later parts, reached by name: "CheckADTips",
  // "RefreshCanCashList", "ShowHaveRedPacketAnim", "Red5SetReceiveRed",
  // "Red5SetTriggerRed", "ImageTipGet100Chance", "RefreshSingleABadge",
  // "RefreshSingleBBadge", "RestartDownTimeRed", "OpenVerifyCodeView".
  std::function<void(const std::string& action, const std::any& argument)> run;

  // Analytics event with text parameters.
  std::function<void(const std::string& name, const std::map<std::string, std::string>& params)> trackEvent;
  // Runs `action` after `seconds` of unscaled time (a delayed call of the frame loop).
  std::function<void(float seconds, std::function<void()> action)> delayUnscaled;

  static RedPacketHubHooks& Instance();
  // Back to the defaults.
  static void Reset();
};

}  // namespace quvi::cashRedPacket
