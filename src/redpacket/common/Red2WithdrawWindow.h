#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/ui/WindowBase.h"
#include "platform/core/Ref.h"
#include "redpacket/core/GCInitModel.h"

namespace quvi::cashRedPacket {

class CountData;
class GCNewLogin;
class Red2WithdrawItem;
class Red2WithdrawWindowCtrl;

// The withdrawal window: balances, WeChat binding, the cash-draw and
// cash-chance countdown panels, one tile per visible tier, the explanation of
// the chosen tier's conditions and the withdraw button.
class Red2WithdrawWindow : public framework::WindowBase {
 public:
  void OnLoadSuccess() override;
  void RefreshData() override;
  void OnClose() override;

  // What the explanation areas show for a chosen tier, and why it cannot be
  // withdrawn now (`cashTips`, empty when it can).
  struct Explain {
    bool area = false;
    bool newbie = false;
    std::string newbieTitle, newbieDesc;
    bool clock = false;
    std::string clockTitle, clockDesc, clockProgressText, clockState;
    float clockProgress = 0;
    bool clockDone = false;
    bool descArea = false;
    std::string descText;
    std::string cashTips;
  };
  // `index` is the tier's index among `tiers`; `amountText` the tile's amount
  // text; `timeDown` the tile's weekly countdown text when it shows one.
  static Explain ComputeExplain(const std::string& letter, const std::vector<NewCash1Template>& tiers, int index,
                                const std::string& amountText, const std::string& timeDown,
                                const GCNewLogin& account, const GCInitModel& tables);

  // The withdraw button's steps.
  void OnWithdrawBtn();
  void ChooseItem(Red2WithdrawItem* item);
  void RefreshExplainPlane();
  void RefreshCountPlane(CountData* data);

  Red2WithdrawWindowCtrl* ctrl = nullptr;
  std::vector<engine::Ref<Red2WithdrawItem>> items;
  bool isHideBanner = false;
  engine::Ref<Red2WithdrawItem> lastChose;
  bool isFirstOpen = true;

 private:
  void RefreshMoney();
  void RefreshGold();
  void RefreshTicket();
  void RefreshWeChat();
  void RefreshItems();
  void RefreshSubPlanes();
  void RefreshAll();
  void FitPanel();
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace quvi::cashRedPacket
