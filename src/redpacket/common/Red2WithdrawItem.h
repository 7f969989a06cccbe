#pragma once
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "redpacket/core/GCInitModel.h"

namespace quvi::cashRedPacket {

// One tier tile of the withdrawal window: the amount, the condition badge,
// the remaining count (strategies D and F) and the chosen look.
class Red2WithdrawItem : public engine::Component {
 public:
  engine::Ref<engine::Text> tips;
  engine::Ref<engine::Text> amountText;
  engine::Ref<engine::Image> bg;
  engine::Ref<engine::GameObject> choseBg;
  engine::Ref<engine::Image> cornerBg;
  engine::Ref<engine::Button> btn;
  engine::Ref<engine::GameObject> guideHand;
  engine::Ref<engine::Text> surplusText;
  std::string redBadgeSprite = "rp_badge_red";
  std::string purpleBadgeSprite = "rp_badge_purple";
  engine::Ref<engine::Image> surplusBadge;

  bool isBeChose = false;
  int id = 0;  // the tier's index among the tiers
  NewCash1Template newCash1Template;
  std::string cashTips;  // why the tier cannot be withdrawn now; empty: it can
  bool isShowGuide = false;
  bool isShowTimeDown = false;
  std::string timeDownStr;

  // Binds the tile to the tier at `index`; `layer` is not used.
  void Init(int index, int layer, std::function<void(Red2WithdrawItem*)> clickAction);
  // The chosen look.
  void Refresh();
  void ExecuteClickAction();
  void SetChoseState(bool state);
  bool IsShowTimeDown() const { return isShowTimeDown; }
  std::string AmountDesc() const { return amountText ? amountText->text() : std::string(); }

  void Update() override;
  static void DescribeFields(engine::FieldTable<Red2WithdrawItem>& f);

 private:
  void SetCondition(bool shown, const std::string& text, bool greyBadge);
  std::function<void(Red2WithdrawItem*)> clickAction_;
};

}  // namespace quvi::cashRedPacket
