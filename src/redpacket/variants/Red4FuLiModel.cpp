/*
 * Welfare entry that is open while the red4_isOpenFuLi flag is set and whose tap runs the base
 * handling before opening the window.
 */
#include "redpacket/variants/Red4FuLiModel.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "redpacket/core/RedPacketGlobalConfig.h"
#include "redpacket/core/RedPacketWindows.h"

namespace quvi::cashRedPacket {

REGISTER_COMPONENT(Red4FuLiModel);

void Red4FuLiModel::DescribeFields(engine::FieldTable<Red4FuLiModel>& f) {
  // mainBtn belongs to the base class, so its member pointer is cast to the derived type.
  f.Field("mainBtn", static_cast<engine::Ref<engine::Button> Red4FuLiModel::*>(&RedPacketModel::mainBtn));
}

bool Red4FuLiModel::isOpen() const { return RedPacketGlobalConfig::redPacketConfig().red4_isOpenFuLi; }

void Red4FuLiModel::MainBtnClickAction() {
  RedPacketModel::MainBtnClickAction();
  RedPacketWindows::Current().Open("Red4FuLiWindow", std::any());
}

}  // namespace quvi::cashRedPacket
