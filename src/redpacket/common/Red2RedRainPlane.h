#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "framework/events/UIFEventAutoRelease.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "redpacket/core/CGRedRain.h"

namespace engine {
class Random;
template <class T>
class FieldTable;
}  // namespace engine

namespace quvi::cashRedPacket {

class CountData;

// One falling packet of a red rain.
struct RedRainItem {
  engine::Ref<engine::GameObject> obj;
  float speed = 0;  // units per second
};

// Strategy B's red-rain entry: a button with the countdown to the next rain.
// Once the countdown is over the button shakes; a press lets red packets fall
// over the screen for 3 s and pays what the server decided for this rain.
class Red2RedRainPlane : public framework::UIFEventAutoRelease {
 public:
  static constexpr float minSize = 0.6f, maxSize = 0.7f;
  static constexpr float minCreateInterval = 0.1f, maxCreateInterval = 0.25f;
  static constexpr float createTime = 3.0f;
  static constexpr float rainBaseSpeed = 800;
  static constexpr float edgeMargin = 100;

  engine::Ref<engine::Button> mainButton;
  engine::Ref<engine::GameObject> redPacketClone;
  engine::Ref<engine::RectTransform> redRainParent;
  engine::Ref<engine::Text> buttonTips;
  engine::Ref<engine::GameObject> allParent;
  float rotateAngle = 15;
  float rotateDuration = 0.1f;

  std::vector<RedRainItem> redRainList;
  float createIntervalCount = 0;
  float createTimeCount = 0;
  float createInterval = 0;
  bool isStartCreateRedRain = false;
  bool isOpenRewardWindow = false;
  // Draws of the rain (injected by tests).
  engine::Random* random = nullptr;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Shown while red rain is switched on, an account with a level pass exists
  // and the stored total is below the money limit.
  static bool ShouldShow();
  void CheckShowState();
  void OnCountTick(CountData* countData);
  void OnPress();
  // The reply of the rain now falling (none yet, or it failed).
  const std::optional<GCRedRain>& rainReply() const { return reply_; }
  bool waitingForReply() const { return rewardWanted_; }
  bool raining() const { return rainActive_; }

  static void DescribeFields(engine::FieldTable<Red2RedRainPlane>& f);

 private:
  void StartRain();
  void SpawnPair();
  void OpenReward();
  void ShowReward();
  void EndRain();
  void ClearPackets();
  void SetShake(bool on);
  void ReceiveReply(int rain, const GCRedRain& reply);
  void ReceiveFailure(int rain);

  engine::SequencePtr shake_;
  int rainId_ = 0;
  bool rainActive_ = false;    // a rain is falling or waits for its reply
  bool rewardWanted_ = false;  // the rain ended or a packet was tapped before the reply
  bool requestFailed_ = false;
  std::optional<GCRedRain> reply_;
};

}  // namespace quvi::cashRedPacket
