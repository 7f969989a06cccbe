#pragma once
#include <string>

#include "framework/events/UIFEventAutoRelease.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "redpacket/variants/Red3ImageTipManager.h"

namespace engine {
template <class T>
class FieldTable;
}

namespace quvi::cashRedPacket {

// One slide-in tip of the head-up window announcing new draw chances of its
// kind; it slides only while its wheel can be played.
class Red3ImageTipsItem : public framework::UIFEventAutoRelease {
 public:
  static constexpr float kMoveTime = 0.5f;
  static constexpr float kStayTime = 1.0f;

  Red3ImageTipsItem() { wantsUpdate_ = false; }

  engine::Ref<engine::RectTransform> tipsObj;
  engine::Ref<engine::Text> desc;
  int _red3ImageTipType = 0;
  engine::Ref<engine::RectTransform> animStartPos;
  engine::Ref<engine::RectTransform> animEndPos;
  int tipCount = 0;
  engine::SequencePtr animSequence;
  bool isPlayAnim = false;

  void Awake() override;
  void OnDestroy() override;
  void OnTips(Red3ImageTipType kind, int count);
  // Whether the kind's wheel is unlocked, open and within its time.
  static bool WheelAvailable(Red3ImageTipType kind);
  static std::string TipText(Red3ImageTipType kind, int count);

  static void DescribeFields(engine::FieldTable<Red3ImageTipsItem>& f);

 private:
  void Slide();
};

}  // namespace quvi::cashRedPacket
