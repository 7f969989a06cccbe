/*
 * Ties the icon's open state to the red6_isOpenCashNumAdd switch and, on a tap, runs the shared
 * RedPacketModel click handling before opening Red6CashTaskWindow without an argument.
 */
#include "redpacket/variants/Red6CashTaskIcon.h"

#include <any>

#include "platform/core/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "redpacket/variants/Red6IconRules.h"
#include "redpacket/core/RedPacketWindows.h"

namespace quvi::cashRedPacket {

REGISTER_COMPONENT(Red6CashTaskIcon);

// The button is a base class member, so its pointer is cast to fit the derived type's field table.
void Red6CashTaskIcon::DescribeFields(engine::FieldTable<Red6CashTaskIcon>& f) { f.Field("mainBtn", static_cast<engine::Ref<engine::Button> Red6CashTaskIcon::*>(&RedPacketModel::mainBtn)); }

bool Red6CashTaskIcon::isOpen() const { return Red6IconRules::Config().red6_isOpenCashNumAdd; }

void Red6CashTaskIcon::MainBtnClickAction() {
  RedPacketModel::MainBtnClickAction();
  RedPacketWindows::Current().Open("Red6CashTaskWindow", std::any());
}

}  // namespace quvi::cashRedPacket
