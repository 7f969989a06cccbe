/*
 * Takes its open state from Red6IconRules::DakaOpen, evaluated again on each isOpen call, and on a
 * tap runs the shared click handling before opening Red6DakaWindow.
 */
#include "redpacket/variants/Red6DakaIcon.h"

#include <any>

#include "platform/core/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "redpacket/variants/Red6IconRules.h"
#include "redpacket/core/RedPacketWindows.h"

namespace quvi::cashRedPacket {

REGISTER_COMPONENT(Red6DakaIcon);

// mainBtn belongs to RedPacketModel, hence the cast to a member pointer of this class.
void Red6DakaIcon::DescribeFields(engine::FieldTable<Red6DakaIcon>& f) { f.Field("mainBtn", static_cast<engine::Ref<engine::Button> Red6DakaIcon::*>(&RedPacketModel::mainBtn)); }

bool Red6DakaIcon::isOpen() const { return Red6IconRules::DakaOpen(); }

void Red6DakaIcon::MainBtnClickAction() {
  RedPacketModel::MainBtnClickAction();
  RedPacketWindows::Current().Open("Red6DakaWindow", std::any());
}

}  // namespace quvi::cashRedPacket
