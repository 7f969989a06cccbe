/*
 * Opens the withdrawal window when the tip is tapped. The picture and the hand are only held here;
 * Red4CashTipsModel sets them.
 */
#include "redpacket/variants/Red4CashTipsItem.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "redpacket/core/RedPacketWindows.h"

namespace quvi::cashRedPacket {

REGISTER_COMPONENT(Red4CashTipsItem);

void Red4CashTipsItem::DescribeFields(engine::FieldTable<Red4CashTipsItem>& f) {
  f.Field("mainImg", &Red4CashTipsItem::mainImg)
      .Field("clickBtn", &Red4CashTipsItem::clickBtn)
      .Field("red3GuideHand", &Red4CashTipsItem::red3GuideHand);
}

void Red4CashTipsItem::Awake() {
  // Without a button the tip can still be shown but takes no tap.
  if (clickBtn)
    clickBtn->onClick.AddListener([] { RedPacketWindows::Current().Open("Red2WithdrawWindow", std::any()); });
}

}  // namespace quvi::cashRedPacket
