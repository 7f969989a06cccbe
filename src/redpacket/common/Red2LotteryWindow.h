#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/ui/WindowBase.h"
#include "redpacket/core/CGLotteryTrigger.h"

namespace quvi::cashRedPacket {

class Red2LotteryItem;
class Red2LotteryWindowCtrl;

// The eight-sector lottery wheel. A play sends the draw; the reply names the
// sector, and the wheel turns five whole turns beyond it in 3 s (smootherstep)
// before the prize opens in the reward popup.
class Red2LotteryWindow : public framework::WindowBase {
 public:
  static constexpr float maxLerpRoateTime = 3.0f;
  static constexpr std::array<float, 8> kSectorAngles = {0, -45, -90, -135, -180, -225, -270, -315};
  static constexpr int kDailyDraws = 20;
  static constexpr const char* kAdPosition = "LotteryServerCtrl";

  void OnLoadSuccess() override;
  void RefreshData() override;
  void OnClose() override;

  void OnPlay();
  void TryClose();
  void ReceiveLottery(const GCLotteryTrigger& reply);
  // One frame of the spin.
  void SpinStep(float dt);

  // The sector index of a 1-based area id, kept inside the wheel.
  static int SectorFor(int areaId);
  static float FinalAngle(int sector) { return kSectorAngles[size_t(sector)] - 1800; }
  // An angle reduced modulo 360 keeping its sign (-1935 gives -135).
  static float RestingAngle(float angle);
  static float Smootherstep(float t) { return t * t * t * (t * (6 * t - 15) + 10); }
  static std::string RemainText(int drawsLeft);
  // What the popup's close runs: the ad the server asked for.
  static void AdStep(int hadAdShow);

  float rotateTimer = 0;
  bool isStart = false;
  bool isRequest = false;
  float finalAngle = 0;
  float startAngle = 0;
  int lastResult = 0;
  std::vector<Red2LotteryItem*> items;
  std::optional<GCLotteryTrigger> gcLotteryTrigger;
  Red2LotteryWindowCtrl* ctrl = nullptr;

 private:
  void AfterPress();
  void FinishSpin();
  static void OpenPrize(const GCLotteryTrigger& reply);
  void SetWheel(float angle);
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace quvi::cashRedPacket
