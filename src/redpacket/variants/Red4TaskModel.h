#pragma once
#include "redpacket/core/RedPacketModel.h"

namespace quvi::cashRedPacket {

// Strategy D's task entry: opens the task window of the strategy.
class Red4TaskModel : public RedPacketModel {
 public:
  bool isCloseByPlayerMoney() const override { return true; }
  bool isOpen() const override;
  void MainBtnClickAction() override;

  static void DescribeFields(engine::FieldTable<Red4TaskModel>& f);
};

}  // namespace quvi::cashRedPacket
