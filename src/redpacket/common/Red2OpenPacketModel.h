#pragma once
#include <memory>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "redpacket/common/Red2OpenPacketList.h"
#include "redpacket/core/RedPacketModel.h"

namespace quvi::cashRedPacket {

// The head-up entry of the countdown packets: a button that opens a small
// list of packets, each with its own countdown.
class Red2OpenPacketModel : public RedPacketModel {
 public:
  Red2OpenPacketModel();

  engine::Ref<engine::GameObject> openList;
  engine::Ref<engine::Button> maskBtn;
  bool isAddMsgEvent = false;
  std::unique_ptr<Red2OpenPacketList> list;

  bool isCloseByPlayerMoney() const override { return true; }
  bool isOpen() const override;
  void RefreshMainBtnState() override;
  void MainBtnClickAction() override;
  void OnCreatedAction() override;
  void DestroyAction() override;

  static void DescribeFields(engine::FieldTable<Red2OpenPacketModel>& f);
};

}  // namespace quvi::cashRedPacket
