/*
 * Shows one countdown packet and switches it between counting and ready. Bind stores the template
 * and the tap action; Refresh then takes each new count and sets canGet, which the button's
 * listener tests before it runs the action.
 */
#include "redpacket/common/Red2OpenPacketListItem.h"

#include "redpacket/common/Red2ProgressFill.h"
#include "redpacket/core/CountData.h"
#include "redpacket/core/RedPacketProgress.h"

namespace quvi::cashRedPacket {

REGISTER_COMPONENT(Red2OpenPacketListItem);

float Red2OpenPacketListItem::Fill(int countTime, double remainSeconds) {
  // countTime is in minutes: 10 with 150 seconds left gives a total of 600, of which 450 have
  // passed.
  const double total = double(countTime) * 60.0;
  return RedPacketProgress::Fill(total - remainSeconds, total);
}

void Red2OpenPacketListItem::Awake() {
  if (mainBtn)
    mainBtn->onClick.AddListener([this] {
      if (canGet && clickAction) clickAction(*this);
    });
}

void Red2OpenPacketListItem::Bind(const TimeDownTemplate& row, std::function<void(Red2OpenPacketListItem&)> action) {
  timeDownTemplate = row;
  clickAction = std::move(action);
}

void Red2OpenPacketListItem::Refresh(const CountData& count) {
  if (!timeDownTemplate) return;
  // Exactly 0 seconds left already counts as ready.
  const bool counting = count.remainSeconds > 0;
  if (progressValue) progressValue->gameObject()->SetActive(counting);
  if (progressBG) progressBG->SetActive(counting);
  if (counting) {
    if (timeText) timeText->SetText(count.countStr);
    if (progressValue) Red2ProgressFill::Set(progressValue.get(), Fill(timeDownTemplate->countTime, count.remainSeconds));
    canGet = false;
  } else {
    if (timeText) timeText->SetText("拆开");
    canGet = true;
  }
}

}  // namespace quvi::cashRedPacket
