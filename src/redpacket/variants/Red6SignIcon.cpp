/*
 * Takes its visibility rule from Red6IconRules and opens the sign-in window on a tap, after the
 * base class has handled the click.
 */
#include "redpacket/variants/Red6SignIcon.h"

#include <any>

#include "platform/core/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "redpacket/variants/Red6IconRules.h"
#include "redpacket/core/RedPacketWindows.h"

namespace quvi::cashRedPacket {

REGISTER_COMPONENT(Red6SignIcon);

// The cast makes the inherited mainBtn a member pointer of this class, to match the table.
void Red6SignIcon::DescribeFields(engine::FieldTable<Red6SignIcon>& f) { f.Field("mainBtn", static_cast<engine::Ref<engine::Button> Red6SignIcon::*>(&RedPacketModel::mainBtn)); }

bool Red6SignIcon::isOpen() const { return Red6IconRules::SignOpen(); }

void Red6SignIcon::MainBtnClickAction() {
  RedPacketModel::MainBtnClickAction();
  RedPacketWindows::Current().Open("Red6SignWindow", std::any());
}

}  // namespace quvi::cashRedPacket
