#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
template <class T>
class FieldTable;
}  // namespace engine

namespace quvi::cashRedPacket {

// The tip of strategy D's withdrawal-tier entry: the tier's picture, a tap
// that opens the withdrawal window and the pointing hand.
class Red4CashTipsItem : public engine::Component {
 public:
  Red4CashTipsItem() { wantsUpdate_ = false; }

  engine::Ref<engine::Image> mainImg;
  engine::Ref<engine::Button> clickBtn;
  engine::Ref<engine::GameObject> red3GuideHand;

  void Awake() override;
  static void DescribeFields(engine::FieldTable<Red4CashTipsItem>& f);
};

}  // namespace quvi::cashRedPacket
