#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"
#include "platform/ui/Text.h"

namespace engine {
template <class T>
class FieldTable;
}

namespace quvi::cashRedPacket {

// One day of the strategy-F sign-in window: signed days are green with a tick.
class Red6SignListItem : public engine::Component {
 public:
  Red6SignListItem() { wantsUpdate_ = false; }

  engine::Ref<engine::Text> title;
  engine::Ref<engine::Outline> dayOutline;
  engine::Ref<engine::GameObject> haveSignImg;
  engine::Ref<engine::Image> bg;
  std::string noSignSprite;
  std::string haveSignSprite;
  int id = 0;

  // Day `day` (from 1) against the days signed so far.
  void Refresh(int day, int totalSignCount);
  bool signedDay() const { return haveSignImg && haveSignImg->activeSelf(); }
  static void DescribeFields(engine::FieldTable<Red6SignListItem>& f);
};

}  // namespace quvi::cashRedPacket
