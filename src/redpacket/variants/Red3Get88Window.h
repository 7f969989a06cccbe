#pragma once
#include "redpacket/variants/Red3DrawWheel.h"

namespace quvi::cashRedPacket {

class Red3Get88WindowCtrl;

// The 88 wheel (draw kind A): chances come from the online countdown packet;
// the cash won adds up towards 88 yuan. It cannot be closed while a draw is
// on its way or the highlight runs.
class Red3Get88Window : public Red3DrawWheel {
 public:
  static constexpr double kGoal = 88;

  void OnLoadSuccess() override;
  static std::string GoalText(double money);
  void OnCashBtn();
  void OnGoGetCount();

  Red3Get88WindowCtrl* ctrl = nullptr;

 protected:
  int PlayType() const override { return 100; }
  const char* OpenEvent() const override { return "OpenRed3Get88Window"; }
  const char* PlayEvent() const override { return "Red3Get88PlayBtnClick"; }
  CountType OwnCount() const override { return CountType::Get88Plane; }
  CountData* HubCount() const override;
  bool IsUseOver() const override;
  const char* TooFewText() const override { return "抽奖次数不足，请领取在线红包获得抽奖次数"; }
  int SurplusCount() const override;
  int TotalUseCount() const override;
  bool ClosesWhileBusy() const override { return false; }
  std::vector<const SingleDraw88Template*> Rows() const override;
  void RefreshGoal() override;
  void RefreshRemainCount() override;
};

}  // namespace quvi::cashRedPacket
