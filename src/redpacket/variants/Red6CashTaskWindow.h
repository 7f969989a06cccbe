#pragma once
#include "redpacket/variants/Red6WindowBase.h"

namespace quvi::cashRedPacket {

class Red6CashTaskWindowCtrl;

// The extra-withdrawal task: red packets collected toward one more
// withdrawal, claimed once enough have been collected.
class Red6CashTaskWindow : public Red6WindowBase {
 public:
  void OnLoadSuccess() override;
  void RefreshData() override;
  bool isShowBanner() const override { return true; }
  void Claim();
  // The progress fill; 0 when nothing is needed.
  static float Fill(int had, int need);

  Red6CashTaskWindowCtrl* ctrl = nullptr;
  int remainCount = 0;
};

}  // namespace quvi::cashRedPacket
