/*
 * Puts the packet list behind an entry icon by passing the base class's hooks on to the list it
 * owns. Creation hands over the scene objects and closes the list, the first refresh subscribes
 * it, a click toggles it and destruction unsubscribes it.
 */
#include "redpacket/common/Red2OpenPacketModel.h"

#include "redpacket/core/GlobalRedPacketManager.h"
#include "redpacket/core/RedPacketGlobalConfig.h"

namespace quvi::cashRedPacket {

REGISTER_COMPONENT(Red2OpenPacketModel);

Red2OpenPacketModel::Red2OpenPacketModel()
    : list(std::make_unique<Red2OpenPacketList>(this, [this] {
        if (mainBtn) mainBtn->gameObject()->SetActive(true);
      })) {}

void Red2OpenPacketModel::DescribeFields(engine::FieldTable<Red2OpenPacketModel>& f) {
  using C = Red2OpenPacketModel;
  // The cast turns the inherited member's pointer into one of this class, the type the field table
  // is built for.
  f.Field("mainBtn", static_cast<engine::Ref<engine::Button> C::*>(&RedPacketModel::mainBtn))
      .Field("openList", &C::openList)
      .Field("maskBtn", &C::maskBtn);
}

bool Red2OpenPacketModel::isOpen() const { return RedPacketGlobalConfig::redPacketConfig().red2_isTenCountDownRed; }

void Red2OpenPacketModel::OnCreatedAction() {
  // CollectRows searches under openList, so the objects are handed over first.
  list->openList = openList;
  list->maskBtn = maskBtn;
  list->CollectRows();
  if (maskBtn) maskBtn->onClick.AddListener([this] { list->Close(); });
  list->Close();
  RedPacketModel::OnCreatedAction();
}

void Red2OpenPacketModel::RefreshMainBtnState() {
  RedPacketModel::RefreshMainBtnState();
  if (auto* hub = GlobalRedPacketManager::Instance()) hub->InitOpenPacketDatas();
  // A refresh can come more than once; the flag keeps the subscription to the first.
  if (!isAddMsgEvent) {
    isAddMsgEvent = true;
    list->Subscribe();
  }
}

void Red2OpenPacketModel::MainBtnClickAction() {
  RedPacketModel::MainBtnClickAction();
  list->Toggle();
}

void Red2OpenPacketModel::DestroyAction() {
  RedPacketModel::DestroyAction();
  list->Unsubscribe();
}

}  // namespace quvi::cashRedPacket
