#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace engine {
template <class T>
class FieldTable;
}

namespace quvi::cashRedPacket {

// One cell of the ticket wheel: its reward level (1 small, 2 medium, 3 large)
// as a picture and a text, and the highlight of the spin.
class Red6WheelItem : public engine::Component {
 public:
  Red6WheelItem() { wantsUpdate_ = false; }

  engine::Ref<engine::Text> desc;
  engine::Ref<engine::GameObject> choseImg;
  engine::Ref<engine::Image> rewardIcon;
  std::vector<std::string> rewardLevels;

  void Init(int level);
  static std::string LevelText(int level);
  static void DescribeFields(engine::FieldTable<Red6WheelItem>& f);
};

}  // namespace quvi::cashRedPacket
