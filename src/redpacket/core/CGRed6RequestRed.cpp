/*
 * Sends a red packet request and spreads its reply over the account, the register record and the
 * hub. ReceiveMsg opens the reward window, copies the shared counters, does what certain
 * dividentType values need, and ends with the captcha and tracking steps. Account writes are
 * skipped when there is no account; the hub calls still run.
 */
#include "redpacket/core/CGRed6RequestRed.h"

#include "platform/core/Log.h"
#include "redpacket/core/RedPacketHubHooks.h"
#include "redpacket/core/GCNewLogin.h"
#include "redpacket/core/CGRegister.h"
#include "redpacket/core/Red6ReceiveRedPacketParams.h"
#include "redpacket/core/CGRed6CaptchaCheck.h"

namespace quvi::cashRedPacket {

REDPACKET_REPLY(GCRed6RequestRed);

void CGRed6RequestRed::SendStaticMsg(Red6DividentType type, double price, const std::string& adSourceId, int targetId) {
  Last = std::make_shared<CGRed6RequestRed>(type, price, adSourceId, targetId);
  Last->SendMessage(5000)
      .OnReply<GCRed6RequestRed>(&GCRed6RequestRed::ReceiveMsg)
      .AddErrorAction([] { RedPacketHubHooks::Instance().raiseEvent("GamePassRedPacketOver"); });
}

void GCRed6RequestRed::ReceiveMsg(GCRed6RequestRed& reply) {
  RedPacketHubHooks& hooks = RedPacketHubHooks::Instance();
  Instance = std::make_shared<GCRed6RequestRed>(reply);
  // The window gets its amount and type as parameters, since the account is updated only further
  // down.
  hooks.openWindow("Red6ReceiveRedPacketWindow",
                   Red6ReceiveRedPacketParams{reply.dividents, static_cast<Red6DividentType>(reply.dividentType)});
  std::shared_ptr<GCNewLogin> account = GCNewLogin::Current();
  if (account) {
    account->currentTicket = reply.currentTicket;
    account->SetExtraTicket(reply.extraTicket, true);
    account->SetCumulateClockInCount(reply.cumulateClockInCount);
    account->SetTodayRedCount(reply.todayRedCount);
    account->multipleIconSurplusTime = reply.multipleIconSurplusTime;
  }
  // Stored even when empty, which clears an earlier tip; the hook below runs only for a non-empty
  // one.
  if (std::shared_ptr<GCRegister> reg = GCRegister::Instance()) reg->adTips = reply.adTips;
  if (!reply.adTips.empty()) hooks.run("CheckADTips", reply.adTips);
  // A number that matches no case falls to default and gets just the shared handling.
  switch (static_cast<Red6DividentType>(reply.dividentType)) {
    case Red6DividentType::PiggyBank:
      if (account) account->canGetExtraTicket = reply.canGetExtraTicket;
      break;
    case Red6DividentType::LevelLong:
      hooks.raiseEventWith("GamePassRedPacketLongStateChange", false);
      break;
    case Red6DividentType::Sign:
      if (account) {
        account->totalSignCount = reply.totalSignCount;
        account->hadSign = reply.hadSign;
      }
      // The badge marks a sign-in still open: hadSign false gives 1, true gives 0.
      hooks.setNumberBadge("Red6Sign", reply.hadSign ? 0 : 1);
      break;
    default:
      break;
  }
  if (reply.needCaptcha) CGRed6CaptchaCheck::OpenVerifyCodeView();
  // Sent as text: dividents 120 and extraDividents 30 become "120" and "30".
  hooks.trackEvent("Get_Coin", {{"cash", std::to_string(reply.dividents)}, {"bank", std::to_string(reply.extraDividents)}});
}

}  // namespace quvi::cashRedPacket
