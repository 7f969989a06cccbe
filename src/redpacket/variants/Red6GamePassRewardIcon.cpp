/*
 * Ties the icon's open state to the red6_GamePassRewardIcon switch, read from the config on each
 * call, and on a tap runs the shared click handling before opening Red6GamePassRewardWindow.
 */
#include "redpacket/variants/Red6GamePassRewardIcon.h"

#include <any>

#include "platform/core/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "redpacket/variants/Red6IconRules.h"
#include "redpacket/core/RedPacketWindows.h"

namespace quvi::cashRedPacket {

REGISTER_COMPONENT(Red6GamePassRewardIcon);

// The cast fits the inherited button into this class's own field table.
void Red6GamePassRewardIcon::DescribeFields(engine::FieldTable<Red6GamePassRewardIcon>& f) { f.Field("mainBtn", static_cast<engine::Ref<engine::Button> Red6GamePassRewardIcon::*>(&RedPacketModel::mainBtn)); }

bool Red6GamePassRewardIcon::isOpen() const { return Red6IconRules::Config().red6_GamePassRewardIcon; }

void Red6GamePassRewardIcon::MainBtnClickAction() {
  RedPacketModel::MainBtnClickAction();
  RedPacketWindows::Current().Open("Red6GamePassRewardWindow", std::any());
}

}  // namespace quvi::cashRedPacket
