#pragma once
#include "redpacket/core/RedPacketModel.h"

namespace engine {
template <class T>
class FieldTable;
}

namespace quvi::cashRedPacket {

// The main-screen entry of the strategy-F sign-in window: open while sign-in is switched on and the server grants the sign-in module.
class Red6SignIcon : public RedPacketModel {
 public:
  bool isOpen() const override;
  void MainBtnClickAction() override;
  static void DescribeFields(engine::FieldTable<Red6SignIcon>& f);
};

}  // namespace quvi::cashRedPacket
