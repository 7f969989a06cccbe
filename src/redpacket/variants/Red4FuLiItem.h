#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "redpacket/core/GCInitModel.h"

namespace engine {
class Button;
class GameObject;
class Text;
template <class T>
class FieldTable;
}  // namespace engine

namespace quvi::cashRedPacket {

// One withdrawal tier of the welfare window: the level it needs, its amount
// or "已提现", and a badge when it can be taken now.
class Red4FuLiItem : public engine::Component {
 public:
  Red4FuLiItem() { wantsUpdate_ = false; }

  engine::Ref<engine::Text> levelLimit;
  engine::Ref<engine::Button> cashBtn;
  engine::Ref<engine::Text> cashNum;
  engine::Ref<engine::GameObject> RedPoint;
  std::string normalStateImg = "btn_red";
  std::string haveCashStateImg = "btn_disabled";
  DWelfareLevelTemplate dWelfareLevelTemplate;

  void Init(const DWelfareLevelTemplate& row);
  // The tap: tips, the WeChat binding or the withdrawal of the tier.
  void OnCash();

  // How the row stands for the account.
  enum class State { Withdrawn, CanTake, TooLow, NoTier };
  static State StateOf(const DWelfareLevelTemplate& row);

  static void DescribeFields(engine::FieldTable<Red4FuLiItem>& f);
};

}  // namespace quvi::cashRedPacket
