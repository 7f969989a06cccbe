#pragma once
#include "platform/core/Component.h"

namespace engine {
template <class T>
class FieldTable;
}

namespace quvi::cashRedPacket {

// Spins its object clockwise without end.
class RedPacketSelfRotate : public engine::Component {
 public:
  float rotateSpeed = 60;  // degrees per second
  float rotateCount = 0;   // current angle, kept within (-360, 0]

  void Update() override;
  static void DescribeFields(engine::FieldTable<RedPacketSelfRotate>& f);
};

}  // namespace quvi::cashRedPacket
