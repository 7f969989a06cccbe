#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"

namespace engine {
template <class T>
class FieldTable;
}

namespace quvi::cashRedPacket {

// One floating bubble packet: bobs up and down without end; a tap opens a
// bubble gate and marks the bubble as taken.
class Red6BubbleRed : public engine::Component {
 public:
  Red6BubbleRed() { wantsUpdate_ = false; }

  engine::Ref<engine::Button> mainBtn;
  float upDis = 100;
  float animDuration = 1;
  int index = 0;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void MainBtnClickAction();
  static void DescribeFields(engine::FieldTable<Red6BubbleRed>& f);

 private:
  engine::TweenPtr bob_;
};

}  // namespace quvi::cashRedPacket
