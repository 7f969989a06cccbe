#pragma once
#include <memory>

#include "framework/ui/WindowBase.h"
#include "redpacket/core/SameItemListManager.h"

namespace quvi::cashRedPacket {

class Red2CashRecordWindowCtrl;

// The money records (strategy F: the ticket withdrawals), newest first, in a
// recycling list; asked for from the server each time the window opens.
class Red2CashRecordWindow : public framework::WindowBase {
 public:
  static constexpr const char* kRowAsset = "Prefabs/Red2CashRecordListItem";
  static constexpr float kRowLength = 170;
  static constexpr float kRowCross = 1080;

  void OnLoadSuccess() override;
  void OnClose() override;

  // Fills the list from the stored reply: one row per record.
  void BuildList();
  // How many rows the stored reply gives for the stored strategy.
  static size_t RecordCount();

  Red2CashRecordWindowCtrl* ctrl = nullptr;
  SameItemListManager list;

 private:
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace quvi::cashRedPacket
