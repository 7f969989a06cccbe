#pragma once
#include "redpacket/variants/Red3DrawWheel.h"

namespace quvi::cashRedPacket {

class Red3Get100WindowCtrl;

// The 100 wheel (draw kind B): chances come from rewarded videos; a
// lucky-star bar fills towards 100. It closes at once, also mid-draw (the
// prizes are still shown).
class Red3Get100Window : public Red3DrawWheel {
 public:
  void OnLoadSuccess() override;
  static std::string CountTipsText(int surplus, int max, int usedToday);
  static std::string ProgressText(double stars);
  static int DailyMax();

  Red3Get100WindowCtrl* ctrl = nullptr;

 protected:
  int PlayType() const override { return 101; }
  const char* OpenEvent() const override { return "OpenRed3Get100Window"; }
  const char* PlayEvent() const override { return "Red3Get100PlayBtnClick"; }
  CountType OwnCount() const override { return CountType::Get100Plane; }
  CountData* HubCount() const override;
  bool IsUseOver() const override;
  const char* TooFewText() const override { return "抽奖次数不足，请观看广告获得抽奖次数"; }
  int SurplusCount() const override;
  int TotalUseCount() const override;
  bool ClosesWhileBusy() const override { return true; }
  std::vector<const SingleDraw88Template*> Rows() const override;
  void RefreshGoal() override;
  void RefreshRemainCount() override;
};

}  // namespace quvi::cashRedPacket
