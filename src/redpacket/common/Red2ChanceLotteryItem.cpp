/*
 * Fills one wheel cell from a row of the table that belongs to the wheel's mode, and switches its
 * highlight. Init picks the table, keeps a copy of the row and passes its prize kind and text to
 * Show.
 */
#include "redpacket/common/Red2ChanceLotteryItem.h"

#include "platform/core/ComponentRegistry.h"
#include "redpacket/common/Red2ChanceLotteryParams.h"

namespace quvi::cashRedPacket {

REGISTER_COMPONENT(Red2ChanceLotteryItem);

void Red2ChanceLotteryItem::DescribeFields(engine::FieldTable<Red2ChanceLotteryItem>& f) {
  f.Field("choseImg", &Red2ChanceLotteryItem::choseImg)
      .Field("moneyNum", &Red2ChanceLotteryItem::moneyNum)
      .Field("titleText", &Red2ChanceLotteryItem::titleText);
}

std::string Red2ChanceLotteryItem::TitleFor(int bonusType) {
  return bonusType == 2 ? "提现" : "<color=#FF0000>红包</color>";
}

void Red2ChanceLotteryItem::Init(int id, int type) {
  // Both are cleared first, so after a rebind at most one template is set and it belongs to the
  // current mode.
  cashDrawTemplate.reset();
  dTurntableTemplate.reset();
  const GCInitModel& tables = GCInitModel::gcInitModel();
  const size_t i = size_t(id);
  // A negative id turns into a huge size_t, but the id >= 0 test stops it before the row is read.
  // The table itself may be absent, which also leads to the blank branch.
  if (type == Red2ChanceLotteryParams::kCashDraw && tables.cashDrawPage && id >= 0 && i < tables.cashDrawPage->size()) {
    cashDrawTemplate = (*tables.cashDrawPage)[i];
    Show(cashDrawTemplate->bonusType, cashDrawTemplate->desc);
  } else if (type == Red2ChanceLotteryParams::kTurnTable && tables.dTurntableTemplate && id >= 0 &&
             i < tables.dTurntableTemplate->size()) {
    dTurntableTemplate = (*tables.dTurntableTemplate)[i];
    Show(dTurntableTemplate->bonusType, dTurntableTemplate->desc);
  } else {
    if (moneyNum) moneyNum->SetText("");
    if (titleText) titleText->SetText("");
  }
  // A cell starts unlit after binding, whatever it showed before.
  SetIsChose(false);
}

void Red2ChanceLotteryItem::Show(int bonusType, const std::string& desc) {
  if (moneyNum) moneyNum->SetText(desc);
  if (titleText) titleText->SetText(TitleFor(bonusType));
}

void Red2ChanceLotteryItem::SetIsChose(bool state) {
  if (choseImg) choseImg->SetActive(state);
}

}  // namespace quvi::cashRedPacket
