/*
 * Ties an entry icon to the task window: a configuration flag decides whether the entry is open,
 * and a press opens the window.
 */
#include "redpacket/variants/Red4TaskModel.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "redpacket/core/RedPacketGlobalConfig.h"

namespace quvi::cashRedPacket {

REGISTER_COMPONENT(Red4TaskModel);

void Red4TaskModel::DescribeFields(engine::FieldTable<Red4TaskModel>& f) {
  // mainBtn belongs to the base class, so its member pointer is cast to this class's type to match
  // the table.
  f.Field("mainBtn", static_cast<engine::Ref<engine::Button> Red4TaskModel::*>(&RedPacketModel::mainBtn));
}

bool Red4TaskModel::isOpen() const { return RedPacketGlobalConfig::redPacketConfig().isOpenTask; }

void Red4TaskModel::MainBtnClickAction() {
  RedPacketModel::MainBtnClickAction();
  RedPacketGlobalConfig::OpenTaskWindow();
}

}  // namespace quvi::cashRedPacket
