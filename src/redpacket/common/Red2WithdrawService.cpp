/*
 * Decides which tiers the account can withdraw and applies withdrawal replies. RefreshCanCashList
 * takes the tiers from KnownTiers, filters them with CanCashIndexes and stores the result on the
 * hub, where the tiles and the withdrawal window read it. ReceiveMsg copies the reply's counters
 * into the account and runs that refresh; on success it also updates money and tiers, refreshes
 * open windows and calls the request's endAction. Both are reached through the hub hooks, which
 * InstallHubHooks wraps during static initialisation.
 */
#include "redpacket/common/Red2WithdrawService.h"

#include <any>
#include <cstdio>
#include <memory>

#include "framework/ui/GameUIManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "redpacket/common/Red2TextFormat.h"
#include "redpacket/core/CGBase.h"
#include "redpacket/core/CGRegister.h"
#include "redpacket/core/CGWechatCash.h"
#include "redpacket/core/GCNewLogin.h"
#include "redpacket/core/GlobalRedPacketManager.h"
#include "redpacket/core/Red2TipsWindowParameterBase.h"
#include "redpacket/core/RedPacketGlobalConfig.h"
#include "redpacket/core/RedPacketHubHooks.h"
#include "redpacket/core/RedPacketMoney.h"
#include "redpacket/core/RedPacketUtils.h"
#include "redpacket/core/RedPacketWindows.h"

namespace quvi::cashRedPacket {

namespace {

// The tiers the eligibility can be computed from, or null while none are known.
std::vector<NewCash1Template>* KnownTiers() {
  // D needs just a GCRegister instance, while the other letters need loaded tables with a
  // cashPage. The pointer leads into the shared model, not to a copy.
  if (CGBase::UserStrategy() == "D") {
    if (!GCRegister::Instance()) return nullptr;
    return &GCInitModel::gcInitModel().GetCashPage();
  }
  // Before the tables arrive the placeholder's zeroed tiers would all look
  // withdrawable; nothing is decided on them.
  if (!GCInitModel::isLoadSuccess()) return nullptr;
  GCInitModel& tables = GCInitModel::gcInitModel();
  if (!tables.cashPage) return nullptr;
  return &*tables.cashPage;
}

void RefreshOpenWindow(const std::string& windowClass) {
  auto* manager = framework::GameUIManager::GetInstance();
  if (!manager) return;
  if (framework::WindowBase* window = manager->GetUI(windowClass)) window->RefreshData();
}

}  // namespace

std::vector<int> Red2WithdrawService::CanCashIndexes(const std::string& letter,
                                                     const std::vector<NewCash1Template>& tiers,
                                                     const GCNewLogin& account) {
  std::vector<int> list;
  const float balance = account.CurrentMoney();
  for (size_t i = 0; i < tiers.size(); ++i) {
    const NewCash1Template& tier = tiers[i];
    // The balance is tested first under all strategies, so a tier the account cannot afford is
    // skipped whatever its other conditions say.
    if (!RedPacketMoney::AtLeast(balance, tier.cashAmount)) continue;
    bool listed = false;
    if (letter == "C") {
      listed = account.checkClockCashIdList(tier.GetId());
    } else if (letter == "B") {
      if (!account.checkCashIdList(tier.GetId())) {
        // needClock is compared with clock-in days for cashType 2 and with passes for the other
        // types. With needClock 3, type 2 is listed at cumulateClock 3 but not at 2; a needClock
        // of 0 does not list it at all.
        if (tier.cashType == 2)
          listed = tier.needClock != 0 && account.cumulateClock >= tier.needClock;
        else
          listed = account.totalPassCount >= tier.needClock;
      }
    } else if (letter == "D") {
      listed = tier.isShowInWithdrawWindow() && account.checkClockCashIdList(tier.GetId());
    } else if (letter == "F") {
      listed = tier.GetSurplusCount() >= 1;
    }
    // The index is stored, not the tier's id: a tile's own id is an index too, and the two are
    // compared.
    if (listed) list.push_back(int(i));
  }
  return list;
}

std::string Red2WithdrawService::CTips(const std::vector<NewCash1Template>& tiers, const GCNewLogin& account) {
  for (const NewCash1Template& tier : tiers) {
    // The first tier not yet withdrawn settles the hint alone. If its condition is neither 4 nor
    // 2, the result is empty even when a later tier has one.
    if (account.checkCashIdList(tier.GetId())) continue;
    if (tier.conditionType0 == 4) return "<color=#F09C2E>明日</color>登录，立即提现";
    // Example: conditionValue0 7 with cumulateClock 4 fills in 7 and 3.
    if (tier.conditionType0 == 2)
      return Red2TextFormat::Fill(RedPacketGlobalConfig::CashDaKaTips02,
                                  {std::to_string(tier.conditionValue0),
                                   std::to_string(tier.conditionValue0 - account.cumulateClock)});
    return "";
  }
  return "";
}

void Red2WithdrawService::RefreshCanCashList() {
  GlobalRedPacketManager* hub = GlobalRedPacketManager::Instance();
  std::shared_ptr<GCNewLogin> account = GCNewLogin::Current();
  if (!hub || !account) return;
  std::vector<NewCash1Template>* tiers = KnownTiers();
  if (!tiers) return;
  const std::string letter = CGBase::UserStrategy();
  // Cleared for all letters, so a change of strategy leaves no old true behind; the D branch below
  // may raise it again.
  hub->DTenSignCanCash = false;
  hub->canCashList = CanCashIndexes(letter, *tiers, *account);
  if (letter == "C") {
    // The hub gets its new list and hint before the broadcast, so a listener that reads the hub
    // sees current values.
    hub->canCashTips = hub->canCashList.empty() ? CTips(*tiers, *account) : "可立即提现";
    GlobalRedPacketManager::canCashTipsEvent().BroadCastEvent(hub->canCashTips);
  } else if (letter == "D") {
    const NewCash1Template* ten = GCInitModel::gcInitModel().GetDTenSignCashTemplate();
    if (ten && account->checkClockCashIdList(ten->GetId())) {
      hub->DTenSignCanCash = true;
      engine::Debug::Log("10天签到未提现");
    }
    account->RefreshRed4SignRedPoint();
    GlobalRedPacketManager::canCashTipsEvent().BroadCastEvent(std::string());
  }
  engine::Debug::Log("刷新可提现列表" + std::to_string(hub->canCashList.size()));
}

std::function<void(const std::string&, const std::string&, const std::string&, double)>&
Red2WithdrawService::PaymentReport() {
  // The returned reference lets a caller assign a reporter. Until then the empty lambda is called,
  // so ReceiveMsg needs no test for an unset function.
  static std::function<void(const std::string&, const std::string&, const std::string&, double)> report =
      [](const std::string&, const std::string&, const std::string&, double) {};
  return report;
}

void Red2WithdrawService::ReceiveMsg(GCWechatCash& reply) {
  RedPacketHubHooks& hooks = RedPacketHubHooks::Instance();
  std::shared_ptr<GCNewLogin> account = GCNewLogin::Current();
  if (account) {
    // Copied ahead of RefreshCanCashList, whose rules read the account, cumulateClock among them.
    account->cashedIdList = reply.cashedIdList;
    account->totalCashCount = reply.totalCashCount;
    account->cumulateClock = reply.cumulateClock;
    account->clockedCashIdList = reply.clockedCashIdList;
    account->cashAdCount = reply.cashAdCount;
    account->totalClock = reply.totalClock;
    account->todayPassCount = reply.todayPassCount;
  }
  RefreshCanCashList();
  GlobalRedPacketManager::DaKaProgressChangeEvent().BroadCastEvent();

  // The local shared_ptr keeps the request and its endAction alive to the end of this method, even
  // if Last is replaced meanwhile.
  std::shared_ptr<CGWechatCash> request = CGWechatCash::Last;
  if (!reply.result) {
    // A failed reply ends here, with no tracking, no change of money or tiers and no endAction.
    RedPacketWindows::Current().Open("Red2TipsWindow",
                                     Red2TipsWindowParameterBase(reply.tip.empty() ? "提现失败" : reply.tip, ""));
    return;
  }
  const int cashId = request ? request->cashId : reply.cashId;
  const NewCash1Template* tier = GCInitModel::gcInitModel().GetCashPageByNum(cashId);
  // Taken before SetCashPage below can replace the tiers; an id that is not found counts as 0.
  const double amount = tier ? tier->cashAmount : 0;
  hooks.trackEvent("Withdraw", {{"withdrawalAmount", RedPacketUtils::GetMoneySHow2(amount)}});
  if (RedPacketGlobalConfig::redPacketConfig().trackingCashReport) {
    const std::string transaction = std::to_string(engine::Clock::Current().NowMs());
    // The amount is reported as negative, so a withdrawal of 0.3 goes out as -0.3. The current
    // time in milliseconds serves as the transaction id.
    PaymentReport()(transaction, "Withdraw", "CNY", -amount);
    char value[32];
    std::snprintf(value, sizeof value, "%g", -amount);
    engine::Debug::Log(std::string("Tracking setryzf") + value);
  }
  if (account) {
    account->SetCurrentMoney(reply.currentMoney, true);
    account->SetCurrentTicket(reply.currentTicket, true);
    if (CGBase::UserStrategy() == "F") account->RefreshCashListItem(reply.cashId, reply.surplusCount);
  }
  if (GlobalRedPacketManager* hub = GlobalRedPacketManager::Instance()) hub->haveCanCashListState = 0;
  RedPacketWindows::Current().Open(
      "Red2TipsWindow",
      Red2TipsWindowParameterBase(reply.payResult ? "提现成功,已发放到微信账户" : "提现成功,请等待审核", ""));
  // New tiers go in before the two windows are refreshed, so that they redraw from them.
  if (reply.cashPage) GCInitModel::gcInitModel().SetCashPage(*reply.cashPage);
  RefreshOpenWindow("Red2WithdrawWindow");
  RefreshOpenWindow("Red4SignWindow");
  if (request && request->endAction) request->endAction();
}

void Red2WithdrawService::InstallHubHooks() {
  RedPacketHubHooks& hooks = RedPacketHubHooks::Instance();
  auto previous = hooks.run;
  // The former handler is copied into the new one and still gets the other actions. Installing
  // again without a reset adds another layer, whose outermost handler takes the two actions.
  hooks.run = [previous](const std::string& action, const std::any& argument) {
    if (action == "RefreshCanCashList") {
      RefreshCanCashList();
    } else if (action == "WechatCashReceiveMsg") {
      // any_cast matches the exact type, so the argument must have been stored as GCBase*. A
      // GCWechatCash* stored directly would give null and be ignored.
      if (auto* const* reply = std::any_cast<GCBase*>(&argument))
        if (auto* cash = dynamic_cast<GCWechatCash*>(*reply)) ReceiveMsg(*cash);
    } else if (previous) {
      previous(action, argument);
    }
  };
}

namespace {
[[maybe_unused]] const bool kInstalled = [] {
  Red2WithdrawService::InstallHubHooks();
  return true;
}();
}  // namespace

}  // namespace quvi::cashRedPacket
