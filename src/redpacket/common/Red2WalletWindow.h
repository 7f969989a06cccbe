#pragma once
#include <string>
#include <vector>

#include "framework/ui/WindowBase.h"
#include "platform/core/Ref.h"

namespace quvi::cashRedPacket {

class GCNewLogin;
class Red2WalletGoalItem;
class Red2WalletWindowCtrl;

// The wallet: the balance, today's clock-in progress with one goal cell per
// day, and the way to the withdrawal window.
class Red2WalletWindow : public framework::WindowBase {
 public:
  void OnLoadSuccess() override;
  void RefreshData() override;
  void OnClose() override;

  // The texts of the clock-in tips for an account.
  static std::string ClockTipsText(const GCNewLogin& account);
  static std::string ClockProgressText(const GCNewLogin& account);
  static std::string BalanceText(const GCNewLogin& account);
  // The first row the goal list shows.
  static int FirstShownRow(int cumulateClock);

  Red2WalletWindowCtrl* ctrl = nullptr;
  std::vector<engine::Ref<Red2WalletGoalItem>> rows;

 private:
  void RefreshMoney();
  void RefreshClockTips();
  void BuildGoalList(const GCNewLogin& account, int days);
};

}  // namespace quvi::cashRedPacket
