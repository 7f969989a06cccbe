#pragma once
#include "redpacket/core/RedPacketModel.h"

namespace engine {
template <class T>
class FieldTable;
}

namespace quvi::cashRedPacket {

// The main-screen entry of the clock-in window: open while clock-in is switched on, the server grants the clock-in module and its table has rows.
class Red6DakaIcon : public RedPacketModel {
 public:
  bool isOpen() const override;
  void MainBtnClickAction() override;
  static void DescribeFields(engine::FieldTable<Red6DakaIcon>& f);
};

}  // namespace quvi::cashRedPacket
