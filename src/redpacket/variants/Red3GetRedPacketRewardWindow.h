#pragma once
#include <memory>
#include <string>

#include "framework/ui/WindowBase.h"
#include "platform/tween/Sequence.h"
#include "redpacket/core/Red2GetCashRewardParams.h"

namespace quvi::cashRedPacket {

class GCDoubleReward;
class Red3GetRedPacketRewardWindowCtrl;

// Strategy C's cash reward popup: the amount, and when the server offers a
// video bonus a button "额外…元" that plays a rewarded video and claims it
// (with a close button that appears after 3 s); a native ad may sit below.
// Closing repeatedly by the delayed close button is paced with an interstitial.
class Red3GetRedPacketRewardWindow : public framework::WindowBase {
 public:
  static constexpr const char* kNormalBtnCountKey = "Red3GetRedPacketRewardWindowNormalBtnCount";
  static constexpr const char* kNativePosition = "Red3ForceNativeWindow";
  static constexpr float kDelayCloseTime = 3.0f;
  static constexpr float kNativeDelay = 0.1f;
  static constexpr int kTimeoutMs = 5000;

  void OnLoadSuccess() override;
  void OnClose() override;

  void OnNormalClose();
  void OnDelayClose();
  void OnDouble();
  void ReceiveDoubleReward(GCDoubleReward& reply);

  static std::string MoneyText(double money);
  static std::string ExtraText(double extra);
  static std::string BonusText(double bonus);
  // The consecutive-close count after a close, and whether it brings the interstitial.
  struct CloseCount {
    int stored = 0;
    bool interstitial = false;
  };
  static CloseCount NextCloseCount(int old, bool byDelayClose, int interval);

  Red3GetRedPacketRewardParams red3GetRedPacketReward;
  engine::TweenPtr normalBtnAnim, doubleBtnAnim;
  bool isHideBanner = false;
  bool isNormalBtnClick = false;
  bool isDoubleRequest = false;  // a bonus video or claim is under way
  Red3GetRedPacketRewardWindowCtrl* ctrl = nullptr;

 private:
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace quvi::cashRedPacket
