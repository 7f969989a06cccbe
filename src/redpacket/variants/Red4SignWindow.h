#pragma once
#include <string>
#include <vector>

#include "framework/ui/WindowBase.h"
#include "platform/core/Ref.h"

namespace quvi::cashRedPacket {

class GCNewLogin;
class Red4Sign7ListItem;
class Red4SignWindowCtrl;

// Strategy D's sign-in window: the seven-day list signed by video and the
// ten-day track whose tenth day opens the cash-draw wheel and the ten-day
// withdrawal.
class Red4SignWindow : public framework::WindowBase {
 public:
  void OnLoadSuccess() override;
  void RefreshData() override;

  // What the ten-day button reads and whether it shows the signed picture.
  struct TenDayButton {
    std::string text;
    bool signedLook = false;
  };
  static TenDayButton TenDayState(const GCNewLogin& account, bool tenSignCanCash);
  static std::string TenDayDesc(int cumulateSignCount);

  void RefreshSevenDay();
  void RefreshTenDay();
  void SevenDayStep();
  void TenDayStep();

  Red4SignWindowCtrl* ctrl = nullptr;
  std::vector<engine::Ref<Red4Sign7ListItem>> red4Sign7ListItems;
};

}  // namespace quvi::cashRedPacket
