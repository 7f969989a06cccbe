#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "redpacket/core/RedPacketModel.h"

namespace engine {
class RectTransform;
}

namespace quvi::cashRedPacket {

class Red4CashTipsItem;
struct NewCash1Template;

// Strategy D's withdrawal-tier entry: a tip with the picture of the first
// 0.3, 0.5 or 1 yuan tier still available, with the pointing hand when that
// tier's clock-in is done. Always open; opens the withdrawal window.
class Red4CashTipsModel : public RedPacketModel {
 public:
  std::string cash1Img = "cash";
  std::string cash2Img = "cash";
  std::string cash3Img = "cash";
  engine::Ref<engine::RectTransform> itemList;
  engine::Ref<Red4CashTipsItem> cashTipsItems;
  bool isInit = false;

  // Which tier the tip shows (0: 0.3, 1: 0.5, 2: 1 yuan) and its row, or none.
  struct Tier {
    int index = -1;
    const NewCash1Template* row = nullptr;
  };
  static Tier PickTier(const std::vector<const NewCash1Template*>& rows);

  bool isOpen() const override { return true; }
  void RefreshMainBtnState() override;
  void MainBtnClickAction() override;
  void OnCreatedAction() override;
  void DestroyAction() override;
  void Refresh();

  static void DescribeFields(engine::FieldTable<Red4CashTipsModel>& f);

 private:
  void OnCanCashTips(const std::string& tips);
};

}  // namespace quvi::cashRedPacket
