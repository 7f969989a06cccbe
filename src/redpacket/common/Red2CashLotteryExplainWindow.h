#pragma once
#include "framework/ui/WindowBase.h"

namespace quvi::cashRedPacket {

class Red2CashLotteryExplainWindowCtrl;

// The rules of the cash draw, one text and a close button.
class Red2CashLotteryExplainWindow : public framework::WindowBase {
 public:
  void OnLoadSuccess() override;
  Red2CashLotteryExplainWindowCtrl* ctrl = nullptr;
};

}  // namespace quvi::cashRedPacket
