#pragma once
#include <functional>
#include <string>
#include <vector>

#include "redpacket/core/GCInitModel.h"

namespace quvi::cashRedPacket {

class GCNewLogin;
class GCWechatCash;
class GlobalRedPacketManager;

// The withdrawal work the hub and the withdrawal request leave to the
// windows: which tiers can be withdrawn now (kept on the hub) and what a
// withdrawal reply does to the account and the screen.
class Red2WithdrawService {
 public:
  // The indexes (in tier order) of the tiers an account can withdraw now,
  // under a strategy letter.
  static std::vector<int> CanCashIndexes(const std::string& letter, const std::vector<NewCash1Template>& tiers,
                                         const GCNewLogin& account);
  // Strategy C's main-screen hint for an account with no tier ready.
  static std::string CTips(const std::vector<NewCash1Template>& tiers, const GCNewLogin& account);

  // Recomputes the hub's canCashList, canCashTips and DTenSignCanCash. Tiers
  // not known yet (no tables, or no tiers at all) leave them as they are.
  static void RefreshCanCashList();
  // The withdrawal reply: account counters first, whatever the result.
  static void ReceiveMsg(GCWechatCash& reply);

  // The payment report to the attribution service (transaction id, kind,
  // currency, amount); the default logs it.
  static std::function<void(const std::string&, const std::string&, const std::string&, double)>& PaymentReport();

  // Hands "RefreshCanCashList" and "WechatCashReceiveMsg" of the core's hooks
  // to this class (done at start; again after the hooks are reset).
  static void InstallHubHooks();
};

}  // namespace quvi::cashRedPacket
