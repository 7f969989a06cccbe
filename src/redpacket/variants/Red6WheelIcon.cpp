/*
 * Shows the wheel entry when the icon rules' configuration opens it, and on a click runs the
 * shared icon action before opening the wheel window. A refresh also brings the decoration in line
 * with the button.
 */
#include "redpacket/variants/Red6WheelIcon.h"

#include <any>

#include "platform/core/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "redpacket/core/RedPacketWindows.h"
#include "redpacket/variants/Red6IconRules.h"

namespace quvi::cashRedPacket {

REGISTER_COMPONENT(Red6WheelIcon);

void Red6WheelIcon::DescribeFields(engine::FieldTable<Red6WheelIcon>& f) {
  f.Field("mainBtn", static_cast<engine::Ref<engine::Button> Red6WheelIcon::*>(&RedPacketModel::mainBtn)).Field("otherObj", &Red6WheelIcon::otherObj);
}

bool Red6WheelIcon::isOpen() const { return Red6IconRules::Config().red6_isOpenWheel; }

void Red6WheelIcon::RefreshOpenState() {
  // The base refresh must run first, because the next line copies the button's resulting active
  // state. Without a button the decoration is hidden.
  RedPacketModel::RefreshOpenState();
  if (otherObj) otherObj->SetActive(mainBtn && mainBtn->gameObject()->activeSelf());
}

void Red6WheelIcon::MainBtnClickAction() {
  RedPacketModel::MainBtnClickAction();
  RedPacketWindows::Current().Open("Red6WheelWindow", std::any());
}

}  // namespace quvi::cashRedPacket
