/*
 * Shows the task entry when the icon rules' configuration opens it, and on a click runs the shared
 * icon action before opening the small task window with an empty argument.
 */
#include "redpacket/variants/Red6TaskIcon.h"

#include <any>

#include "platform/core/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "redpacket/variants/Red6IconRules.h"
#include "redpacket/core/RedPacketWindows.h"

namespace quvi::cashRedPacket {

REGISTER_COMPONENT(Red6TaskIcon);

// The button is declared in RedPacketModel, so its member pointer has the base type; the cast
// turns it into one of this class, which the table is typed for.
void Red6TaskIcon::DescribeFields(engine::FieldTable<Red6TaskIcon>& f) { f.Field("mainBtn", static_cast<engine::Ref<engine::Button> Red6TaskIcon::*>(&RedPacketModel::mainBtn)); }

bool Red6TaskIcon::isOpen() const { return Red6IconRules::Config().isOpenTask; }

void Red6TaskIcon::MainBtnClickAction() {
  RedPacketModel::MainBtnClickAction();
  RedPacketWindows::Current().Open("Red4SmallTaskWindow", std::any());
}

}  // namespace quvi::cashRedPacket
