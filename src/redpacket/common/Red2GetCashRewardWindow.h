#pragma once
#include <string>

#include "framework/ui/WindowBase.h"
#include "platform/routine/Routine.h"
#include "redpacket/common/Red2GetCashRewardWindowParams.h"

namespace quvi::cashRedPacket {

class GCDoubleReward;
class Red2GetCashRewardWindowCtrl;

// The reward popup: the amount won, a 3-2-1 close countdown and a button
// that doubles the reward after a rewarded video. A level-pass reward of 0
// shows the level-passed picture instead and its button only closes.
class Red2GetCashRewardWindow : public framework::WindowBase {
 public:
  void OnLoadSuccess() override;
  void OnCreate() override;
  void OnClose() override;

  // What the popup shows for its parameters.
  struct Display {
    bool twoRewards = false;
    bool showCashLine = false;
    std::string cashLine, welfareLine;
    bool goldIcon = false;
    std::string amount;
    bool passMode = false;
  };
  static Display Describe(const Red2GetCashRewardWindowParams& p);
  // The amount line after a doubling: the new total in the opening form.
  static std::string DoubledAmountText(int bonusType, double total);
  static std::string BonusText(const GCDoubleReward& reply);
  static std::string AdPosition(DoubleRewardType type);

  // The close step: refused while the countdown runs.
  void TryClose();
  // The ad button.
  void OnAdButton();
  void ReceiveDoubleReward(GCDoubleReward& reply);

  Red2GetCashRewardWindowParams params;
  bool isStartCount = false;
  bool isShowPassIcon = false;
  bool isHideBanner = false;
  Red2GetCashRewardWindowCtrl* ctrl = nullptr;

 private:
  engine::Routine CloseCountdown();
  void ApplyParams();
  void EnterPassMode();
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace quvi::cashRedPacket
