#pragma once
#include <functional>
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Text;
template <class T>
class FieldTable;
}

namespace quvi::cashRedPacket {

// A close button that appears after a countdown of 3, 2, 1 (one second each).
class RedPacketDelayCloseBtn : public engine::Component {
 public:
  RedPacketDelayCloseBtn() { wantsUpdate_ = false; }
  engine::Ref<engine::GameObject> allCloseObj;
  engine::Ref<engine::Text> numCount;
  engine::Ref<engine::Button> closeBtn;

  void Awake() override;
  // Callers pass 3; the count always starts from 3.
  void StartCount(int time = 3);
  void ShowClose();
  // Makes `action` the close button's only click handler.
  void AddCloseAction(std::function<void()> action);
  bool counting() const { return static_cast<bool>(count_); }

  static void DescribeFields(engine::FieldTable<RedPacketDelayCloseBtn>& f);

 private:
  engine::Coroutine count_;
};

}  // namespace quvi::cashRedPacket
