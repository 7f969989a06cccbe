#pragma once
#include <memory>
#include <string>

#include "framework/ui/WindowBase.h"
#include "platform/routine/Routine.h"
#include "redpacket/common/Red2GetCashRewardWindowParams.h"
#include "redpacket/core/InFlightGuard.h"

namespace quvi::cashRedPacket {

class GCDoubleReward;
class Red4GetCashRewardWindowCtrl;

// Strategy D's reward popup: the amount won and the balance, a "3倍领取"
// video button and a two-second refusal countdown before "直接领取". Refusals
// in a row are counted across runs; every so many show an interstitial.
class Red4GetCashRewardWindow : public framework::WindowBase {
 public:
  static constexpr const char* kCloseCountKey = "Red4GetCashRewardWindowContinuousCloseNum";

  void OnLoadSuccess() override;
  void OnClose() override;

  // The bonus text of a doubling reply on a reward of `money`.
  static std::string BonusText(const GCDoubleReward& reply, double money);

  // The refuse step: counts the refusal, maybe an interstitial, then closes
  // unless the countdown still runs.
  void Refuse();
  // The double step: the toast and the video, then the doubling request.
  void Double();
  void ReceiveDoubleReward(GCDoubleReward& reply);

  Red2GetCashRewardWindowParams red2GetCashRewardParams;
  bool isStartCount = false;
  bool isHideBanner = false;
  Red4GetCashRewardWindowCtrl* ctrl = nullptr;

 private:
  engine::Routine RefusalCountdown();
  void ApplyParams();
  InFlightGuard doubling_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace quvi::cashRedPacket
