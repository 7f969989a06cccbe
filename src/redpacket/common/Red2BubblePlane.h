#pragma once
#include <string>

#include "framework/events/UIFEventAutoRelease.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "redpacket/core/CGBubbleRed.h"
#include "redpacket/core/InFlightGuard.h"
#include "redpacket/core/RedPacketEnums.h"

namespace engine {
class Random;
template <class T>
class FieldTable;
}  // namespace engine

namespace quvi::cashRedPacket {

// A floating bubble of one kind (1 red packet, 2 treasure box) that drifts
// and bounces inside its box while the account holds a bubble of that kind.
// The red-packet bubble claims at once; the box bubble opens the treasure box.
class Red2BubblePlane : public framework::UIFEventAutoRelease {
 public:
  engine::Ref<engine::Button> clickBtn;
  engine::Ref<engine::RectTransform> moveBox;
  std::string scaleCurve = "InOutSine";  // ease of the pulse, by name
  int red2BubbleType = 1;
  float scaleDuration = 0.65f;
  float scaleSize = 0.1f;
  float bubbleRadius = 50;
  float moveSpeed = 180;

  float moveLeftBorder = 0, moveRightBorder = 0, moveUpBorder = 0, moveDownBorder = 0;
  engine::Vector2 moveDir{1, 0};
  engine::Random* random = nullptr;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  void ApplyShowState(Red2BubbleType kind);
  // One step of the drift: move, then bounce off the borders (left, right, down, up).
  void Move(float dt);
  void Claim();
  bool claiming() const { return claim_.busy(); }
  // What a red-packet bubble's reply does (also when the plane is gone).
  static void ReceiveBubble(const GCBubbleRed& reply);

  static void DescribeFields(engine::FieldTable<Red2BubblePlane>& f);

 private:
  engine::SequencePtr pulse_;
  InFlightGuard claim_;
};

}  // namespace quvi::cashRedPacket
