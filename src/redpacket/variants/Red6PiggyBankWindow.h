#pragma once
#include "redpacket/variants/Red6WindowBase.h"

namespace quvi::cashRedPacket {

class Red6PiggyBankWindowCtrl;

// The piggy bank: the extra tickets saved up, claimed once a day without a
// video. The claim request's reply opens the result window.
class Red6PiggyBankWindow : public Red6WindowBase {
 public:
  static constexpr const char* kTomorrowTip = "请明日来领取!";

  void OnLoadSuccess() override;
  void OnCreate() override;
  bool isShowBanner() const override { return true; }
  void Claim();

  Red6PiggyBankWindowCtrl* ctrl = nullptr;
};

}  // namespace quvi::cashRedPacket
