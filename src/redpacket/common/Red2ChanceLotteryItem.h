#pragma once
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"
#include "redpacket/core/GCInitModel.h"

namespace engine {
template <class T>
class FieldTable;
}

namespace quvi::cashRedPacket {

// One cell of the cell wheel: its prize text, its kind and the highlight.
class Red2ChanceLotteryItem : public engine::Component {
 public:
  Red2ChanceLotteryItem() { wantsUpdate_ = false; }

  engine::Ref<engine::GameObject> choseImg;
  engine::Ref<engine::Text> moneyNum;
  engine::Ref<engine::Text> titleText;
  std::optional<CashDrawTemplate> cashDrawTemplate;
  std::optional<DTurntableTemplate> dTurntableTemplate;

  // Binds row `id` of the mode's table (1 cash draw, 2 turntable); a row
  // missing from the table leaves the cell blank.
  void Init(int id, int type);
  void SetIsChose(bool state);
  bool isChose() const { return choseImg && choseImg->activeSelf(); }

  static std::string TitleFor(int bonusType);
  static void DescribeFields(engine::FieldTable<Red2ChanceLotteryItem>& f);

 private:
  void Show(int bonusType, const std::string& desc);
};

}  // namespace quvi::cashRedPacket
