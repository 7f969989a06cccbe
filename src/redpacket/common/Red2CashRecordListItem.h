#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"
#include "redpacket/core/IListItem.h"
#include "redpacket/core/MoneyRecordEntity.h"

namespace quvi::cashRedPacket {

// One row of the money records: what the money moved for, when, the amount
// and the balance after it (strategy F: a ticket withdrawal).
class Red2CashRecordListItem : public engine::Component, public IListItem {
 public:
  Red2CashRecordListItem() { wantsUpdate_ = false; }

  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::Text> dateText;
  engine::Ref<engine::GameObject> moneyPlane;
  engine::Ref<engine::Text> numText;
  engine::Ref<engine::Text> balanceText;
  engine::Ref<engine::GameObject> ticketPlane;
  engine::Ref<engine::Text> ticketText;

  // The amount and balance texts of a money record.
  struct Texts {
    std::string num, balance;
  };
  static Texts MoneyTexts(const MoneyRecordEntity& record);
  // A creation time (ms since 1970) as "yyyy-M-d hh:mm:ss" at UTC+8, 12-hour hours.
  static std::string DateText(int64_t createTimeMs);

  engine::GameObject* GetItemObject() override { return gameObject(); }
  std::shared_ptr<ListData> listData() const override { return listData_; }
  void setListData(std::shared_ptr<ListData> data) override { listData_ = std::move(data); }
  bool isInPool() const override { return isInPool_; }
  void setIsInPool(bool parked) override { isInPool_ = parked; }
  void BlindUI() override;

  static void DescribeFields(engine::FieldTable<Red2CashRecordListItem>& f);

 private:
  std::shared_ptr<ListData> listData_;
  bool isInPool_ = false;
};

}  // namespace quvi::cashRedPacket
