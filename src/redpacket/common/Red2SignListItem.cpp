/*
 * Fills the two kinds of day cell that Red2SignWindow collects from its list parents. Each Show
 * sets the texts and both visible states of its cell, so it can be called again on the same cell
 * when the sign state changes.
 */
#include "redpacket/common/Red2SignListItem.h"

#include "redpacket/common/Red2NumberText.h"

namespace quvi::cashRedPacket {

REGISTER_COMPONENT(Red2SignListItem);
REGISTER_COMPONENT(Red2SignTipItem);

void Red2SignListItem::Show(int day, double rewardNum, bool isSigned) {
  if (dayText) dayText->SetText("第 " + std::to_string(day) + " 天");
  if (moneyNum) moneyNum->SetText(Red2NumberText::General(rewardNum) + "元");
  if (haveSignPlane) haveSignPlane->SetActive(isSigned);
  // Signed and unsigned planes are always set to opposite states.
  if (noSignPlane) noSignPlane->SetActive(!isSigned);
}

void Red2SignTipItem::Show(int dayNumber, double rewardNum, bool isSigned) {
  if (num) {
    num->SetText(Red2NumberText::General(rewardNum) + "元");
    num->gameObject()->SetActive(!isSigned);
  }
  if (day) {
    day->SetText(std::to_string(dayNumber) + "天");
    day->gameObject()->SetActive(!isSigned);
  }
  if (bg) bg->SetActive(isSigned);
  if (rightIcon) rightIcon->SetActive(isSigned);
}

}  // namespace quvi::cashRedPacket
