#pragma once
#include "platform/core/Component.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "redpacket/core/GCInitModel.h"

namespace quvi::cashRedPacket {

enum class Red2TodaySignType { timeIsNotUp = 0, timeHaveGone = 1, canGet = 2, haveGet = 3 };

// One hourly slot of the moment sign.
class Red2TodaySignItem : public engine::Component {
 public:
  Red2TodaySignItem() { wantsUpdate_ = false; }

  engine::Ref<engine::Text> rewardText;
  engine::Ref<engine::Text> timeText;
  engine::Ref<engine::Button> mainBtn;
  engine::Ref<engine::Image> goldIcon;
  engine::Ref<engine::GameObject> giftIcon;
  engine::Ref<engine::GameObject> lastIcon;

  MomentSignTemplate momentSignTemplate;
  bool isLast = false;
  Red2TodaySignType red2TodaySignType = Red2TodaySignType::timeIsNotUp;
  bool bound = false;

  void Bind(const MomentSignTemplate& row, bool last);
  // Shows the slot in `type`; its tap gives the one tip of that state.
  void Show(Red2TodaySignType type);
  // The tip a tap gives in a state; empty for a claimable slot.
  static std::string TapTip(Red2TodaySignType type);

  static void DescribeFields(engine::FieldTable<Red2TodaySignItem>& f) {
    using C = Red2TodaySignItem;
    f.Field("rewardText", &C::rewardText)
        .Field("timeText", &C::timeText)
        .Field("mainBtn", &C::mainBtn)
        .Field("goldIcon", &C::goldIcon)
        .Field("giftIcon", &C::giftIcon)
        .Field("lastIcon", &C::lastIcon);
  }
};

}  // namespace quvi::cashRedPacket
