#pragma once
#include "redpacket/core/RedPacketModel.h"

namespace engine {
template <class T>
class FieldTable;
}

namespace quvi::cashRedPacket {

// The main-screen entry of the extra-withdrawal task.
class Red6CashTaskIcon : public RedPacketModel {
 public:
  bool isOpen() const override;
  void MainBtnClickAction() override;
  static void DescribeFields(engine::FieldTable<Red6CashTaskIcon>& f);
};

}  // namespace quvi::cashRedPacket
