#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"

namespace engine {
template <class T>
class FieldTable;
}

namespace quvi::cashRedPacket {

// A pointing hand that moves from `startPos` to `endPos` and back, endlessly,
// while the widget is enabled.
class Red3GuideHand : public engine::Component {
 public:
  static constexpr float kMoveTime = 0.8f;

  Red3GuideHand() { wantsUpdate_ = false; }

  engine::Ref<engine::RectTransform> hand;
  engine::Ref<engine::RectTransform> startPos;
  engine::Ref<engine::RectTransform> endPos;
  engine::TweenPtr anim;

  void OnEnable() override;
  void OnDisable() override;
  static void DescribeFields(engine::FieldTable<Red3GuideHand>& f);
};

}  // namespace quvi::cashRedPacket
