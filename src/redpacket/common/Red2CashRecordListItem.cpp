/*
 * Fills one row of a record list. BlindUI takes the row's index from its list data and, by the
 * user's strategy, reads either the dividend records into the ticket plane or the money records
 * into the money plane. MoneyTexts picks sign, unit and colour by record type, and DateText turns
 * a millisecond time into text. The records come from shared holders, so the row itself stores
 * none.
 */
#include "redpacket/common/Red2CashRecordListItem.h"

#include <ctime>

#include "platform/core/ComponentRegistry.h"
#include "redpacket/common/Red2TextFormat.h"
#include "redpacket/core/CGBase.h"
#include "redpacket/core/CGDivideRecord.h"
#include "redpacket/core/CGMoneyRecord.h"
#include "redpacket/core/GlobalRedPacketManager.h"
#include "redpacket/core/ListData.h"

namespace quvi::cashRedPacket {

REGISTER_COMPONENT(Red2CashRecordListItem);

void Red2CashRecordListItem::DescribeFields(engine::FieldTable<Red2CashRecordListItem>& f) {
  f.Field("titleText", &Red2CashRecordListItem::titleText)
      .Field("dateText", &Red2CashRecordListItem::dateText)
      .Field("moneyPlane", &Red2CashRecordListItem::moneyPlane)
      .Field("numText", &Red2CashRecordListItem::numText)
      .Field("balanceText", &Red2CashRecordListItem::balanceText)
      .Field("ticketPlane", &Red2CashRecordListItem::ticketPlane)
      .Field("ticketText", &Red2CashRecordListItem::ticketText);
}

// Type 24 shows a green gold amount and type 7 a green yuan amount with a minus. Negative types
// show gold with a plus, and the rest show yuan with a plus. The balance uses the same unit as the
// amount.
Red2CashRecordListItem::Texts Red2CashRecordListItem::MoneyTexts(const MoneyRecordEntity& r) {
  const std::string money = Red2TextFormat::Money2(r.param);
  const std::string balance = Red2TextFormat::Money2(r.balance) + "元";
  const std::string goldBalance = Red2TextFormat::Whole(r.balance) + "金币";
  if (r.recordType == 24) return {"<color=#00FF00>金币" + Red2TextFormat::Whole(r.param) + "</color>", goldBalance};
  if (r.recordType == 7) return {"<color=#00FF00>￥-" + money + "</color>", balance};
  if (r.recordType < 0) return {"金币+" + Red2TextFormat::Whole(r.param), goldBalance};
  return {"￥+" + money, balance};
}

std::string Red2CashRecordListItem::DateText(int64_t createTimeMs) {
  // Times outside the years 1970..9999 are not dates a server sends.
  constexpr int64_t kMaxMs = 253402300799000LL;
  // A value out of range is replaced by 0 before the conversion, so it shows as a date around the
  // start of 1970.
  if (createTimeMs < 0 || createTimeMs > kMaxMs) createTimeMs = 0;
  const std::time_t seconds = std::time_t(GlobalRedPacketManager::ConvertTimeMillis(createTimeMs) / 1000);
  std::tm t{};
  // Splits the time as UTC, so the device's time zone plays no part in this step.
  gmtime_r(&seconds, &t);
  // Twelve-hour clock: 0 and 12 both become 12, and 15 becomes 3.
  int hour = t.tm_hour % 12;
  if (hour == 0) hour = 12;
  char text[64];
  // tm counts years from 1900 and months from 0. 5 March 2024, 15:07:09 gives "2024-3-5 03:07:09";
  // only the time is padded.
  std::snprintf(text, sizeof text, "%d-%d-%d %02d:%02d:%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, hour,
                t.tm_min, t.tm_sec);
  return text;
}

void Red2CashRecordListItem::BlindUI() {
  // A row without list data shows the first record.
  const int i = listData_ ? listData_->index : 0;
  if (CGBase::UserStrategy() == "F") {
    if (ticketPlane) ticketPlane->SetActive(true);
    if (moneyPlane) moneyPlane->SetActive(false);
    const auto& holder = GCDivideRecord::Instance;
    // The planes are already switched here, but the texts keep their earlier content when there is
    // no record. The test for a negative index must come before the cast, which would turn it into
    // a huge number.
    if (!holder || i < 0 || size_t(i) >= holder->dividentRecord.size()) return;
    const DividentRecordEntity& r = holder->dividentRecord[size_t(i)];
    if (titleText) titleText->SetText("微信提现");
    if (dateText) dateText->SetText(DateText(r.createTime));
    if (ticketText) ticketText->SetText("<color=#FF0000>" + Red2TextFormat::Money2(r.param) + "元</color>");
    return;
  }
  if (moneyPlane) moneyPlane->SetActive(true);
  if (ticketPlane) ticketPlane->SetActive(false);
  if (balanceText) balanceText->SetEnabled(true);
  const auto& holder = GCMoneyRecord::gcMoneyRecord;
  if (!holder) return;
  // The index counts in the order of this list, not of the stored one.
  const std::vector<MoneyRecordEntity>& records = holder->getMoneyRecordReverse();
  if (i < 0 || size_t(i) >= records.size()) return;
  const MoneyRecordEntity& r = records[size_t(i)];
  if (titleText) titleText->SetText(MoneyRecordEntity::GetRecordDesc(r.recordType));
  if (dateText) dateText->SetText(DateText(r.createTime));
  const Texts texts = MoneyTexts(r);
  if (numText) numText->SetText(texts.num);
  if (balanceText) balanceText->SetText(texts.balance);
}

}  // namespace quvi::cashRedPacket
