#pragma once
#include "redpacket/core/RedPacketModel.h"

namespace engine {
template <class T>
class FieldTable;
}

namespace quvi::cashRedPacket {

// The main-screen entry of the small task window.
class Red6TaskIcon : public RedPacketModel {
 public:
  bool isOpen() const override;
  void MainBtnClickAction() override;
  static void DescribeFields(engine::FieldTable<Red6TaskIcon>& f);
};

}  // namespace quvi::cashRedPacket
