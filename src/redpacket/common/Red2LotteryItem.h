#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace engine {
template <class T>
class FieldTable;
}

namespace quvi::cashRedPacket {

// The label of one lottery sector: the prize's picture and its text.
class Red2LotteryItem : public engine::Component {
 public:
  Red2LotteryItem() { wantsUpdate_ = false; }

  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> num;

  // An empty sprite name hides the picture.
  void Show(const std::string& sprite, const std::string& text);

  static void DescribeFields(engine::FieldTable<Red2LotteryItem>& f);
};

}  // namespace quvi::cashRedPacket
