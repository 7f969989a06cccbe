#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "redpacket/core/RedPacketModel.h"

namespace engine {
template <class T>
class FieldTable;
}

namespace quvi::cashRedPacket {

// The main-screen entry of the ticket wheel, with a decoration shown exactly
// while its button is.
class Red6WheelIcon : public RedPacketModel {
 public:
  engine::Ref<engine::GameObject> otherObj;

  bool isOpen() const override;
  void RefreshOpenState() override;
  void MainBtnClickAction() override;
  static void DescribeFields(engine::FieldTable<Red6WheelIcon>& f);
};

}  // namespace quvi::cashRedPacket
