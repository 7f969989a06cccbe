#pragma once
#include "redpacket/core/RedPacketModel.h"

namespace quvi::cashRedPacket {

// Strategy D's welfare entry: opens the welfare window.
class Red4FuLiModel : public RedPacketModel {
 public:
  bool isCloseByPlayerMoney() const override { return true; }
  bool isOpen() const override;
  void MainBtnClickAction() override;

  static void DescribeFields(engine::FieldTable<Red4FuLiModel>& f);
};

}  // namespace quvi::cashRedPacket
