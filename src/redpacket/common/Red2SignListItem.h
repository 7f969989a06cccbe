#pragma once
#include "platform/core/Component.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace quvi::cashRedPacket {

// One day cell of the sign-in window, filled from the sign reply.
class Red2SignListItem : public engine::Component {
 public:
  Red2SignListItem() { wantsUpdate_ = false; }

  engine::Ref<engine::Text> dayText;
  engine::Ref<engine::GameObject> haveSignPlane;
  engine::Ref<engine::GameObject> noSignPlane;
  engine::Ref<engine::Text> moneyNum;

  void Show(int day, double rewardNum, bool isSigned);

  static void DescribeFields(engine::FieldTable<Red2SignListItem>& f) {
    f.Field("dayText", &Red2SignListItem::dayText)
        .Field("haveSignPlane", &Red2SignListItem::haveSignPlane)
        .Field("noSignPlane", &Red2SignListItem::noSignPlane)
        .Field("moneyNum", &Red2SignListItem::moneyNum);
  }
};

// One tip cell of the sign-in window: the day's amount until it is signed,
// then a tick.
class Red2SignTipItem : public engine::Component {
 public:
  Red2SignTipItem() { wantsUpdate_ = false; }

  engine::Ref<engine::Text> day;
  engine::Ref<engine::Text> num;
  engine::Ref<engine::GameObject> bg;
  engine::Ref<engine::GameObject> rightIcon;

  void Show(int dayNumber, double rewardNum, bool isSigned);

  static void DescribeFields(engine::FieldTable<Red2SignTipItem>& f) {
    f.Field("day", &Red2SignTipItem::day)
        .Field("num", &Red2SignTipItem::num)
        .Field("bg", &Red2SignTipItem::bg)
        .Field("rightIcon", &Red2SignTipItem::rightIcon);
  }
};

}  // namespace quvi::cashRedPacket
