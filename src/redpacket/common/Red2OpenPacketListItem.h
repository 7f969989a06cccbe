#pragma once
#include <functional>
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "redpacket/core/GCInitModel.h"

namespace quvi::cashRedPacket {

class CountData;

// One countdown packet of the packet list: a filling bar while it counts,
// "拆开" once it can be opened.
class Red2OpenPacketListItem : public engine::Component {
 public:
  Red2OpenPacketListItem() { wantsUpdate_ = false; }

  engine::Ref<engine::Text> timeText;
  engine::Ref<engine::Image> progressValue;
  engine::Ref<engine::GameObject> progressBG;
  engine::Ref<engine::Button> mainBtn;
  std::optional<TimeDownTemplate> timeDownTemplate;
  std::function<void(Red2OpenPacketListItem&)> clickAction;
  bool canGet = false;

  // The bar's filled share with `remainSeconds` left of `countTime` minutes.
  static float Fill(int countTime, double remainSeconds);

  void Bind(const TimeDownTemplate& row, std::function<void(Red2OpenPacketListItem&)> action);
  void Refresh(const CountData& count);
  void Awake() override;

  static void DescribeFields(engine::FieldTable<Red2OpenPacketListItem>& f) {
    using C = Red2OpenPacketListItem;
    f.Field("timeText", &C::timeText)
        .Field("progressValue", &C::progressValue)
        .Field("progressBG", &C::progressBG)
        .Field("mainBtn", &C::mainBtn);
  }
};

}  // namespace quvi::cashRedPacket
