#pragma once
#include <memory>
#include <string>

#include "framework/events/UIFEventAutoRelease.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "redpacket/core/CountData.h"
#include "redpacket/core/GlobalRedPacketManager.h"

namespace engine {
template <class T>
class FieldTable;
}

namespace quvi::cashRedPacket {

class GCRed3CountRed;

// The online countdown packet on the strategy-C head-up window: locked with
// the 88 wheel, counting down the server's countdown, then "点击领取" with a
// shaking icon; a claim pays through the strategy-C reward popup and adds a
// chance on the 88 wheel.
class Red3CountDownRedPlane : public framework::UIFEventAutoRelease {
 public:
  static constexpr float kHandShowTime = 5.0f;
  static constexpr int kTimeoutMs = 5000;

  engine::Ref<engine::GameObject> allObj;
  engine::Ref<engine::Button> mainBtn;
  engine::Ref<engine::Text> remainTimeText;
  engine::Ref<engine::GameObject> handTips;
  engine::Ref<engine::Text> lockTips;
  std::string unLockSprite;  // the picture while locked
  std::string lockSprite;    // the picture when open
  engine::SequencePtr mainBtnAnim;
  bool isShowHand = false;
  float HandShowCount = 0;
  bool isInit = false;
  bool isRequest = false;  // a claim is on its way

  // The last one created (null when it is gone).
  static Red3CountDownRedPlane* Instance();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  void InitMainBtn();
  void RefreshTime(CountData* countData);
  void OnClick();
  void ShowGuideTips(GuideType guideType);
  void ReceiveCountRed(GCRed3CountRed& reply);
  // Stores the claim in the account and opens the reward popup.
  static void PayCountRed(GCRed3CountRed& reply);

  // The day's packets and draws reached the server's limit.
  static bool IsDailyLimit();
  // Seconds until the packet can be claimed (0 when none is counting).
  static double SecondsLeft();
  // Whether the claim's close queues an 88-chance tip.
  static bool QueuesChanceTip();

  static void DescribeFields(engine::FieldTable<Red3CountDownRedPlane>& f);

 private:
  void StopShake();
  std::unique_ptr<framework::IRelease> countSubscription_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace quvi::cashRedPacket
