#pragma once
#include "redpacket/core/RedPacketModel.h"

namespace engine {
template <class T>
class FieldTable;
}

namespace quvi::cashRedPacket {

// The main-screen entry of the level-pass reward window.
class Red6GamePassRewardIcon : public RedPacketModel {
 public:
  bool isOpen() const override;
  void MainBtnClickAction() override;
  static void DescribeFields(engine::FieldTable<Red6GamePassRewardIcon>& f);
};

}  // namespace quvi::cashRedPacket
