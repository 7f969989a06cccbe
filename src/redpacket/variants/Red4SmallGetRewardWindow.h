#pragma once
#include <memory>
#include <string>

#include "framework/ui/WindowBase.h"
#include "platform/routine/Routine.h"
#include "redpacket/common/Red2GetCashRewardWindowParams.h"
#include "redpacket/core/InFlightGuard.h"

namespace quvi::cashRedPacket {

class GCDoubleReward;
class Red4SmallGetRewardWindowCtrl;

// Strategy D's task reward popup: the cash and the welfare points won, a
// video button that doubles them, and a close button shown after 2 s.
class Red4SmallGetRewardWindow : public framework::WindowBase {
 public:
  void OnLoadSuccess() override;
  void OnClose() override;

  static std::string BonusText(const GCDoubleReward& reply);

  void Double();
  void ReceiveDoubleReward(GCDoubleReward& reply);

  Red2GetCashRewardWindowParams red2GetCashRewardParams;
  Red4SmallGetRewardWindowCtrl* ctrl = nullptr;

 private:
  engine::Routine ShowCloseLater();
  InFlightGuard doubling_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace quvi::cashRedPacket
